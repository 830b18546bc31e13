#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/base/Vec2.h"
#include "platform/base/Screen.h"

class Engine;
class InputFeed;
class Application;

// The window (or an offscreen surface) and everything drawn on it: a 450 x 800 logical
// portrait screen, letterboxed in a resizable window. Draws the scene in hierarchy order.
class Display {
public:
    virtual ~Display() = default;

    // Step 1 of a frame: window, pointer, touch and key events into `input`; a closed
    // window asks the application to quit.
    virtual void pumpEvents(InputFeed& input, Application& application) = 0;
    // Step 7: draws the scene and presents it.
    virtual void render(Engine& engine) = 0;
    // Writes the last drawn screen (450 x 800) as PNG; false with a log line on failure.
    virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
    virtual void setFullscreen(bool fullscreen) = 0;
    virtual bool fullscreen() const { return false; }
    // `listener` hears of every switch the display makes by itself (the player's F11 in a
    // window), with the new state, during pumpEvents; not of setFullscreen calls. The game
    // keeps the choice: the display knows no settings.
    void onFullscreenToggled(std::function<void(bool fullscreen)> listener) { fullscreenToggled_ = std::move(listener); }
    // A window's place on the desktop: the screen (display index) it is on and its frame
    // in desktop coordinates, in points.
    struct WindowPlace {
        int screen = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Gives the window (when not fullscreen) a place it had before, if that still lies
    // within the screen it names; false, and the window left where it is, otherwise.
    virtual bool restoreWindowPlace(const WindowPlace& place) {
        (void)place;
        return false;
    }
    // `listener` hears of every move and resize of the window out of fullscreen, with the
    // new place, during pumpEvents. The game keeps it: the display knows no settings.
    void onWindowPlaced(std::function<void(const WindowPlace&)> listener) { windowPlaced_ = std::move(listener); }
    // A minimised window shows nothing: the engine draws nothing and sleeps in
    // waitForEvent (up to `seconds`) between frames instead of running them flat out.
    virtual bool minimized() const { return false; }
    virtual void waitForEvent(double seconds) { (void)seconds; }

    // Where the screen sits in a window of the given size: scaled to fit, centred, with
    // bars on the rest. Any unit works (points for pointer events, pixels for drawing).
    struct Viewport {
        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
    };
    static Viewport Letterbox(float windowWidth, float windowHeight);
    // A window point (origin top-left, y down) to screen pixels of the game (origin
    // bottom-left, y up). Points on the bars land outside 0..450 x 0..800.
    static Vec2 WindowToGame(Vec2 windowPoint, float windowWidth, float windowHeight);

protected:
    void reportFullscreenToggled(bool fullscreen) {
        if (fullscreenToggled_) fullscreenToggled_(fullscreen);
    }
    void reportWindowPlaced(const WindowPlace& place) {
        if (windowPlaced_) windowPlaced_(place);
    }

private:
    std::function<void(bool)> fullscreenToggled_;
    std::function<void(const WindowPlace&)> windowPlaced_;
};
