/*
 * Checks that touches reach the game at the point drawn under the finger. For each window shape
 * the test resizes the real SDL window, draws a frame, works out where Display::Letterbox puts a
 * game point, and pushes a finger event there. The event travels through SDL's queue, the
 * display's pumpEvents and the InputFeed into Input, whose pointer position must come back to the
 * point started from.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/base/Input.h"
#include "platform/base/InputFeed.h"
#include "platform/base/Screen.h"
#include "platform/engine/Application.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PictureBook.h"
#include "platform/sdl/SdlDisplay.h"

namespace {
SDL_Window* theWindow() {
    // SDL numbers windows from 1 and gives null for an id without a window, so the first hit is a
    // live one.
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

// Where a point of the game's screen is drawn in a window of the given size.
Display::Viewport drawnIn(int w, int h) { return Display::Letterbox(static_cast<float>(w), static_cast<float>(h)); }

// SDL gives finger positions as fractions of the window, not pixels: pixel 225 of a window 450
// wide is pushed as 0.5. The event is copied into the queue, so a local one will do.
void push(Uint32 type, float nx, float ny) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 7;
    event.tfinger.x = nx;
    event.tfinger.y = ny;
    SDL_PushEvent(&event);
}
}  // namespace

// A finger lands on the game where the screen under it is drawn, whatever the window's
// shape: after a frame has been drawn letterboxed, as before the first one.
TEST(DisplayTouch, AFingerLandsOnTheGamePointDrawnUnderItInEveryWindowShape) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto display = std::make_unique<SdlDisplay>(false, false, std::make_shared<PictureBook>(), "");
    // Taken before the move below: the engine then owns the display, which stays at the same
    // address.
    SdlDisplay& shown = *display;
    Engine engine(EngineOptions::Headless(), {.display = std::move(display)});
    SDL_Window* window = theWindow();
    ASSERT_NE(window, nullptr);
    Input input;
    InputFeed feed(input);
    Application application;
    const struct {
        int w, h;
    } Windows[] = {{450, 800}, {390, 844}, {360, 640}, {844, 390}, {820, 1180}};
    const Vec3 Targets[] = {{40.0f, 760.0f, 0.0f}, {225.0f, 400.0f, 0.0f}, {410.0f, 30.0f, 0.0f}};
    for (auto size : Windows) {
        SDL_SetWindowSize(window, size.w, size.h);
        SDL_PumpEvents();
        shown.render(engine);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // The fit is worked out from the real size, so a driver that ignored the resize would test
        // the wrong shape.
        ASSERT_EQ(w, size.w);
        Display::Viewport fit = drawnIn(w, h);
        for (Vec3 target : Targets) {
            float x = fit.x + target.x * fit.scale;
            // The game's y grows upwards and the window's downwards, so y is turned over before it
            // is scaled and shifted.
            float y = fit.y + (Screen::Height - target.y) * fit.scale;
            push(SDL_FINGERDOWN, x / static_cast<float>(w), y / static_cast<float>(h));
            feed.beginFrame();
            shown.pumpEvents(feed, application);
            EXPECT_NEAR(input.pointerPosition().x, target.x, 1.0f) << size.w << "x" << size.h;
            EXPECT_NEAR(input.pointerPosition().y, target.y, 1.0f) << size.w << "x" << size.h;
            // Lifting the finger makes the next target a fresh press and not a second one of the
            // same finger.
            push(SDL_FINGERUP, x / static_cast<float>(w), y / static_cast<float>(h));
            feed.beginFrame();
            shown.pumpEvents(feed, application);
        }
    }
}
