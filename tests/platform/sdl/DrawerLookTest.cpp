/*
 * Builds a small scene of a ball, a label and a cloud, changes one thing at a time and compares
 * the drawer's look before and after. The fixture chains the parts: a software renderer paints
 * into a memory surface, the picture and text caches sit on that renderer, and the drawer uses
 * both caches. The look is a 64-bit number taken from the engine's state, so the test draws no
 * frame. The changes pile up on one shared scene, so their order matters.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/base/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/sdl/SdlSceneDrawer.h"
#include "platform/sdl/SdlTextCache.h"

// Pictures are named only: the look never paints them.
// A window skips drawing a frame whose look matches the one on screen, so the look must
// change with everything a frame can show and stay put for what it cannot.
namespace {
class DrawerLook : public ::testing::Test {
protected:
    DrawerLook() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        pictures_ = std::make_unique<SdlPictureCache>(renderer_, book_);
        texts_ = std::make_unique<SdlTextCache>(renderer_, FontLocator::sans());
        drawer_ = std::make_unique<SdlSceneDrawer>(renderer_, *pictures_, *texts_);
    }
    // The drawer refers to both caches and the caches to the renderer, so they go first. SDL frees
    // a renderer's textures along with it, and a software renderer draws into its surface, which
    // is therefore released last.
    ~DrawerLook() override {
        drawer_.reset();
        texts_.reset();
        pictures_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // The second argument is the same in each call, so a different result can come only from the
    // scene.
    std::uint64_t look() { return drawer_->look(engine, 1.0f); }

    Engine engine{EngineOptions::Headless()};
    PictureBook book_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPictureCache> pictures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlSceneDrawer> drawer_;
};
}  // namespace

TEST_F(DrawerLook, ChangesWithWhatAFrameShowsAndNotWithWhatItCannot) {
    GameObject& ball = engine.createObject("ball");
    ball.setPosition({100, 100});
    Image& image = ball.addComponent<Image>();
    image.picture = Picture{"round", 80, 80};
    image.size = {40, 40};
    GameObject& label = engine.createObject("label");
    Text& text = label.addComponent<Text>();
    text.text = "12";
    GameObject& cloud = engine.createObject("cloud");
    Image& sky = cloud.addComponent<Image>();
    sky.picture = Picture{"plain", 8, 8};
    sky.size = {450, 100};

    struct Case {
        const char* what;
        std::function<void()> change;
        bool shows;
    };
    // The slides are fractions of a picture shown 450 pixels wide: 0.0005 shifts it by 0.225
    // pixels, 0.01 by 4.5.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"text set to the same", [&] { text.text = "12"; }, false},
        {"a move under half a pixel", [&] { ball.setPosition({100.2f, 100}); }, false},
        {"a texture slide under a pixel", [&] { sky.uvRect = {0.0005f, 0, 1, 1}; }, false},
        {"a move by a pixel", [&] { ball.setPosition({101.2f, 100}); }, true},
        {"a texture slide by pixels", [&] { sky.uvRect = {0.01f, 0, 1, 1}; }, true},
        {"a tint", [&] { image.color = {1, 0, 0, 1}; }, true},
        {"an outline", [&] { image.outline = true; }, true},
        {"a symbol", [&] { image.overlay = Picture{"star", 80, 80}; }, true},
        {"a text", [&] { text.text = "13"; }, true},
        {"a text's outline", [&] { text.outlineWidth = 2; }, true},
        {"a turn", [&] { ball.setRotation(0.1f); }, true},
        {"switched off", [&] { cloud.setActive(false); }, true},
        {"the camera", [&] { engine.camera().setPosition({230, 400}); }, true},
    };
    for (const Case& c : cases) {
        // Read anew for each case because earlier changes stay: the ball's second move goes from
        // 100.2 to 101.2, not from 100.
        std::uint64_t before = look();
        c.change();
        EXPECT_EQ(look() != before, c.shows) << c.what;
    }
}
