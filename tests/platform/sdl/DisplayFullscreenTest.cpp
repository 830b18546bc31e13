/*
 * Switches a display in and out of fullscreen, by F11 and by direct calls. Key events are pushed
 * onto SDL's queue and taken off by pumpEvents(); the tests then look at the display's state, the
 * window's size and what the callback was told.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Input.h"
#include "platform/base/InputFeed.h"
#include "platform/engine/Application.h"
#include "platform/engine/PictureBook.h"
#include "platform/sdl/SdlDisplay.h"

namespace {
// The display's window: the one window of this process.
SDL_Window* theWindow() {
    // SDL numbers windows from 1 up, so trying the first few ids finds the window without the
    // display having to hand it out.
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

std::pair<int, int> sizeOf(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w, h};
}

// Press and release go in separate frames, so the next call is a fresh press and not a key still
// held.
void pressF11(SdlDisplay& display, InputFeed& input, Application& application) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&event);
    input.beginFrame();
    display.pumpEvents(input, application);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
    input.beginFrame();
    display.pumpEvents(input, application);
}
}  // namespace

// The offscreen driver, like a bare X server, has no window manager to put the window
// back after fullscreen.
TEST(DisplayFullscreen, F11SwitchesSaysSoAndComesBackToTheWindowsSize) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Made after the driver is set, because SDL reads the variable when its video starts.
    SdlDisplay display(false, false, std::make_shared<PictureBook>(), "");
    std::vector<bool> told;
    display.onFullscreenToggled([&told](bool on) { told.push_back(on); });
    SDL_Window* window = theWindow();
    ASSERT_NE(window, nullptr);
    const std::pair<int, int> windowed = sizeOf(window);
    Input input;
    InputFeed feed(input);
    Application application;

    pressF11(display, feed, application);
    EXPECT_TRUE(display.fullscreen());
    pressF11(display, feed, application);
    EXPECT_FALSE(display.fullscreen());
    EXPECT_EQ(sizeOf(window), windowed) << "the screen is drawn for the window it is in";
    // One call for each press, with the state switched to.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    display.setFullscreen(true);
    display.setFullscreen(false);
    EXPECT_EQ(told.size(), 2u) << "the game's own switches are the game's to keep";
    EXPECT_EQ(sizeOf(window), windowed);
}
