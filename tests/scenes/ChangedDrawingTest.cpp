#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Screen.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/sdl/SdlSceneDrawer.h"
#include "platform/sdl/SdlTextCache.h"
#include "support/LevelFixture.h"

// A window draws only the parts of its screen that changed since the last frame. Over a
// level played by script (drifting clouds, the gun turning and its aiming line, shots
// flying, popping and falling, a push-down) the screen it keeps must hold, every frame,
// the very pixels a whole redraw of that frame draws.
namespace {
constexpr SDL_Color Backdrop{22, 26, 38, 255};

class ChangedDrawing : public ::testing::Test {
protected:
    ChangedDrawing() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        pictures_ = std::make_unique<SdlPictureCache>(renderer_, level_.engine.pictures());
        texts_ = std::make_unique<SdlTextCache>(renderer_, FontLocator::sans());
        changes_ = std::make_unique<SdlSceneDrawer>(renderer_, *pictures_, *texts_);
        whole_ = std::make_unique<SdlSceneDrawer>(renderer_, *pictures_, *texts_);
        for (SDL_Texture*& t : {std::ref(kept_), std::ref(redrawn_)})
            t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Screen::Width,
                                  Screen::Height);
    }
    ~ChangedDrawing() override {
        SDL_DestroyTexture(kept_);
        SDL_DestroyTexture(redrawn_);
        changes_.reset();
        whole_.reset();
        texts_.reset();
        pictures_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    std::vector<std::uint32_t> read(SDL_Texture* target) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Screen::Width) * Screen::Height);
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), Screen::Width * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        return pixels;
    }

    // Runs a frame and draws it both ways; false (with a failure naming the first pixel
    // that differs) when the two screens differ.
    bool frameMatches(int frame) {
        level_.frame();
        if (changes_->drawChanges(level_.engine, 1.0f, kept_, Backdrop)) ++drawnFrames_;
        SDL_SetRenderTarget(renderer_, redrawn_);
        SDL_SetRenderDrawColor(renderer_, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
        SDL_RenderClear(renderer_);
        whole_->draw(level_.engine, 1.0f);
        std::vector<std::uint32_t> kept = read(kept_), redrawn = read(redrawn_);
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i] != redrawn[i]) {
                ADD_FAILURE() << "frame " << frame << ": pixel (" << i % Screen::Width << ", " << i / Screen::Width
                              << ") is " << std::hex << kept[i] << " where a whole redraw has " << redrawn[i];
                return false;
            }
        return true;
    }

    // Pushes down every 4 seconds, so the run sees the whole board move.
    LevelFixture level_{LevelProfile{4, 5, 4}};
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPictureCache> pictures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlSceneDrawer> changes_, whole_;
    SDL_Texture* kept_ = nullptr;
    SDL_Texture* redrawn_ = nullptr;
    int drawnFrames_ = 0;
};
}  // namespace

TEST_F(ChangedDrawing, TheKeptScreenIsTheWholeRedrawEveryFrameOfAPlayedLevel) {
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    int frame = 0;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            if (!frameMatches(frame++)) return false;
        return true;
    };
    ASSERT_TRUE(run(40)) << "the level standing, its clouds drifting";
    const float aims[] = {120.0f, 330.0f, 200.0f, 60.0f, 390.0f, 250.0f};
    for (float x : aims) {
        // Held, swept across, let go; then the shot flies and lands.
        level_.next([x](InputFeed& in) { in.pointerDown({x, 500.0f, 0.0f}); });
        for (int i = 0; i < 30; ++i) {
            float sweep = x + 60.0f * std::sin(static_cast<float>(i) / 5.0f);
            level_.next([sweep](InputFeed& in) { in.pointerMove({sweep, 520.0f, 0.0f}); });
            ASSERT_TRUE(run(1)) << "aiming toward " << x;
        }
        level_.next([x](InputFeed& in) { in.pointerUp({x, 520.0f, 0.0f}); });
        ASSERT_TRUE(run(60)) << "the shot toward " << x;
    }
    // Frames that changed nothing drew nothing, and the rest were drawn.
    EXPECT_GT(drawnFrames_, 0);
    EXPECT_LT(drawnFrames_, frame);
}
