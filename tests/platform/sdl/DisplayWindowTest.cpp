/*
 * Drives an SdlDisplay on SDL's offscreen driver and checks how its window behaves: switching to
 * fullscreen and back, its first size, taking back a stored place, reporting moves, and writing
 * screenshots. Keys and window changes go through SDL's own queue, and nothing reaches the display
 * or its callbacks until pumpEvents reads it. Each test sets the video driver before making its
 * display, since SDL reads that variable when video starts.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Input.h"
#include "platform/base/InputFeed.h"
#include "platform/engine/Application.h"
#include "platform/engine/PictureBook.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlWindowPlace.h"

namespace {
// The display's window: the one window of this process.
SDL_Window* theWindow() {
    // Window ids start at 1, and SDL gives null for one whose window is gone, so ids used up by
    // earlier displays are passed over.
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

std::pair<int, int> sizeOf(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w, h};
}

// A key pressed in one frame and let go in the next; `whileDown` looks at the first.
void press(SdlDisplay& display, InputFeed& input, Application& application, SDL_Keycode key, Uint16 mod = KMOD_NONE,
           const std::function<void()>& whileDown = [] {}) {
    // One event serves for both halves: only its type changes, so the release carries the same key
    // and modifiers as the press.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
    // The feed's frame begins before the events are pumped, so that what they bring belongs to
    // that frame.
    input.beginFrame();
    display.pumpEvents(input, application);
    // It has to run here: after the second beginFrame the key no longer counts as just pressed.
    whileDown();
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
    input.beginFrame();
    display.pumpEvents(input, application);
}
}  // namespace

// The offscreen driver, like a bare X server, has no window manager to put the window
// back after fullscreen.
TEST(DisplayFullscreen, F11OrAltEnterSwitchesSaysSoAndComesBackToTheWindowsSize) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlDisplay display(false, false, std::make_shared<PictureBook>(), "");
    std::vector<bool> told;
    display.onFullscreenToggled([&told](bool on) { told.push_back(on); });
    SDL_Window* window = theWindow();
    ASSERT_NE(window, nullptr);
    // Kept from before the first switch, as both ways out of fullscreen below are held to this
    // size.
    const std::pair<int, int> windowed = sizeOf(window);
    Input input;
    InputFeed feed(input);
    Application application;

    press(display, feed, application, SDLK_F11);
    EXPECT_TRUE(display.fullscreen());
    press(display, feed, application, SDLK_F11);
    EXPECT_FALSE(display.fullscreen());
    EXPECT_EQ(sizeOf(window), windowed) << "the screen is drawn for the window it is in";
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    // Alt+Enter is F11's twin, and no Enter for the game.
    press(display, feed, application, SDLK_RETURN, KMOD_LALT, [&] { EXPECT_FALSE(input.keyWentDown(Key::Enter)); });
    EXPECT_TRUE(display.fullscreen());
    press(display, feed, application, SDLK_RETURN, KMOD_RALT);
    EXPECT_FALSE(display.fullscreen());
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));

    // Switches made by a direct call do not go through the callback, so the count stays at the
    // four made by keys.
    display.setFullscreen(true);
    display.setFullscreen(false);
    EXPECT_EQ(told.size(), 4u) << "the game's own switches are the game's to keep";
    EXPECT_EQ(sizeOf(window), windowed);
}

TEST(DisplayWindow, FirstOpensAtFourFifthsOfTheScreensHeightInTheGamesShape) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlDisplay display(false, false, std::make_shared<PictureBook>(), "");
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    // The expected size comes from the same function the cases below pin down with fixed numbers,
    // as the driver's screen size is not this test's to choose.
    EXPECT_EQ(sizeOf(theWindow()), SdlWindowPlace::FirstSizeWithin(usable.w, usable.h));
    struct Case {
        int width, height;
        std::pair<int, int> window;
        const char* what;
    };
    // The scale is four fifths of the height over 800: 768 gives 614.4, so 0.768 and a window of
    // 345 x 614 with fractions dropped. Scales just past a whole number fall to it: 1080 gives
    // 864, 1.08, taken as 1, while 1200 gives 960, and 1.2 stays. On the 420 wide screen the width
    // decides instead: nine tenths of it is 378, and the 9:16 shape makes the height 672.
    for (const Case& c : {Case{1366, 768, {345, 614}, "four fifths of a small screen's height"},
                          Case{2560, 1440, {648, 1152}, "and of a large one's"},
                          Case{1024, 1024, {450, 800}, "a scale of 1.02 is taken whole"},
                          Case{1920, 1080, {450, 800}, "and 1.08"},
                          Case{3840, 2160, {900, 1600}, "and 2.16 as 2"},
                          Case{1920, 1200, {540, 960}, "1.2 is not"},
                          Case{420, 2000, {378, 672}, "narrower on a narrow screen"}})
        EXPECT_EQ(SdlWindowPlace::FirstSizeWithin(c.width, c.height), c.window) << c.what;
}

TEST(DisplayWindow, TakesBackAPlaceThatStillFitsItsScreenAndNoOther) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlDisplay display(false, false, std::make_shared<PictureBook>(), "");
    SDL_Window* window = theWindow();
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    const std::pair<int, int> first = sizeOf(window);
    struct Case {
        const char* name;
        Display::WindowPlace place;
    };
    // Each place breaks one rule. Screens count from 0, so the number of screens is the first
    // index that does not exist; a window 300 wide starting 100 before the right edge hangs 200
    // over it; and a height of usable.h + 1 is too tall by a single pixel.
    const Case refused[] = {
        {"a screen that is gone", {SDL_GetNumVideoDisplays(), usable.x, usable.y, 300, 500}},
        {"past the right edge", {0, usable.x + usable.w - 100, usable.y, 300, 500}},
        {"taller than the screen", {0, usable.x, usable.y, 300, usable.h + 1}},
        {"too small to play in", {0, usable.x, usable.y, 20, 30}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(display.restoreWindowPlace(c.place)) << c.name;
        // A refused place must leave the window wholly alone, not half applied.
        EXPECT_EQ(sizeOf(window), first) << c.name;
    }
    // Offsets from the usable corner keep the place valid where that area does not start at 0, 0.
    ASSERT_TRUE(display.restoreWindowPlace({0, usable.x + 10, usable.y + 20, 300, 500}));
    EXPECT_EQ(sizeOf(window), (std::pair{300, 500}));
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(x, usable.x + 10);
    EXPECT_EQ(y, usable.y + 20);
}

TEST(DisplayWindow, TellsEveryMoveAndResizeOutOfFullscreen) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlDisplay display(false, false, std::make_shared<PictureBook>(), "");
    std::vector<Display::WindowPlace> told;
    display.onWindowPlaced([&told](const Display::WindowPlace& place) { told.push_back(place); });
    SDL_Window* window = theWindow();
    Input input;
    InputFeed feed(input);
    Application application;
    // Set on the SDL window directly, behind the display's back, as a user's drag would be; the
    // display learns of it only from the events.
    SDL_SetWindowSize(window, 320, 560);
    SDL_SetWindowPosition(window, 40, 30);
    feed.beginFrame();
    display.pumpEvents(feed, application);
    // Fatal, because back() on an empty vector is undefined. The move and the resize may be told
    // in several calls, so only the last has to hold both.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().x, 40);
    EXPECT_EQ(told.back().y, 30);
    EXPECT_EQ(told.back().width, 320);
    EXPECT_EQ(told.back().height, 560);

    // Drops the windowed reports, so that whatever is found below came from going fullscreen.
    told.clear();
    display.setFullscreen(true);
    feed.beginFrame();
    display.pumpEvents(feed, application);
    EXPECT_TRUE(told.empty()) << "a fullscreen window's size is the screen's, not a place to keep";
}

TEST(DisplayWindow, F12WritesAPngIntoThePicturesFolderNamedByTheTime) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The process id keeps runs side by side out of each other's folder. The inner folder does not
    // exist after the removal below, so the display has to make it.
    const std::filesystem::path pictures =
        std::filesystem::temp_directory_path() / ("hexpop-pictures-" + std::to_string(::getpid())) / "Shots";
    // Cleared at the start as well, since a failed ASSERT returns before the removal at the end.
    std::filesystem::remove_all(pictures.parent_path());
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    SdlDisplay display(false, false, std::make_shared<PictureBook>(), "");
    Input input;
    InputFeed feed(input);
    Application application;
    press(display, feed, application, SDLK_F12);
    press(display, feed, application, SDLK_F12);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
        names.push_back(entry.path().filename().string());
        std::ifstream png(entry.path(), std::ios::binary);
        // A PNG begins with one byte that is not text and then the letters P, N, G, so the check
        // skips the first. The zeros make a file that is too short fail the comparison.
        char magic[4] = {};
        png.read(magic, 4);
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << names.back();
    }
    ASSERT_EQ(names.size(), 2u) << "a second shot within the second takes a name of its own";
    for (const std::string& name : names) EXPECT_TRUE(name.starts_with("hexpop-20")) << name;
    std::filesystem::remove_all(pictures.parent_path());
}
