#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Display.h"
#include "platform/base/MadeAhead.h"
#include "platform/engine/PictureBook.h"
#include "platform/base/Vec3.h"
#include "platform/sdl/PresentTimes.h"
#include "platform/sdl/ScreenNote.h"

class SdlGamepads;
class SdlPictureCache;
class SdlTextCache;
class SdlSceneDrawer;

// The display on SDL2: a resizable, HiDPI-aware window whose 450 x 800 screen is scaled to
// fit with bars around it, or, offscreen, SDL's software renderer on a 450 x 800 surface
// that needs no video driver at all. Pictures are painted from the book on first use, and
// in a window also ahead, one per frame that has time to spare; the
// window shows the book's picture `icon` (none if the book has no such picture).
// Throws std::runtime_error with a clear message (no usable font, no video).
class SdlDisplay : public Display {
public:
    SdlDisplay(bool offscreen, bool fullscreen, std::shared_ptr<const PictureBook> pictures, std::string icon);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    void pumpEvents(InputFeed& input, Application& application) override;
    void render(Engine& engine) override;
    bool saveScreenshot(const std::filesystem::path& file) override;
    void setFullscreen(bool fullscreen) override;
    bool fullscreen() const override { return fullscreen_; }
    bool minimized() const override { return minimized_; }
    void waitForEvent(double seconds) override;
    bool restoreWindowPlace(const WindowPlace& place) override;

private:
    // Returns the icon's painted picture (none when the book has no such picture).
    std::optional<PictureImage> openWindow(bool fullscreen, const std::string& icon, MadeAhead<PictureImage>& painter);
    // F11 and Alt+Enter: the other mode, told to the display's listener.
    void toggleFullscreen();
    void clearScreen();
    // Waits out the frame's time (painting a picture ahead first when there is room).
    void capFrameRate();
    Vec3 windowPointToGame(float x, float y) const;
    void handle(const SDL_Event& event, InputFeed& input, Application& application);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlGamepads> gamepads_;  // in a window only: offscreen there are no events
    std::shared_ptr<const PictureBook> book_;
    std::unique_ptr<SdlPictureCache> pictures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlSceneDrawer> drawer_;
    // The engine drawn last: a screenshot in a window draws its scene again, offscreen.
    Engine* lastDrawn_ = nullptr;
    bool fullscreen_ = false;
    // The window's size before it went fullscreen, to go back to.
    std::pair<int, int> windowedSize_{Screen::Width, Screen::Height};
    bool minimized_ = false;
    // The screen as last drawn, at the window's scale, and its size in pixels.
    SDL_Texture* screen_ = nullptr;
    std::pair<int, int> screenSize_{0, 0};
    // Whether the window shows the screen as last drawn.
    bool shown_ = false;
    // Frames in a row that looked like the one on screen.
    int stillFrames_ = 0;
    Uint64 lastPresent_ = 0;
    PresentTimes presentTimes_;
    // The scene whose pictures were last put first for the painters (-1: none yet).
    int paintedFor_ = -1;
    // Where the last screenshot key's picture went, shown for a moment.
    ScreenNote note_;
    std::uint64_t shownNote_ = 0;  // the note's look in the frame on screen
    // The first finger down drives the pointer until it lifts; other fingers are ignored.
    std::optional<SDL_FingerID> finger_;
};
