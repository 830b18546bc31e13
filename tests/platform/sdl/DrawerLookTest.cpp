/*
 * Checks when SdlSceneDrawer finds a scene changed and that sprites outlive the frames that use
 * them. The fixture sets up an engine without a window, a software renderer over a surface in
 * memory, and the picture and text caches the drawer works with. Tests alter scene objects and
 * call changes(), which draws into a target texture and tells whether there was anything to draw.
 * A second test also reads pixels back and runs a sprite cache by itself.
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

// A window draws only what changed since the frame on its screen and presents nothing when
// nothing did, so a change must show with everything a frame can show and stay away for
// what it cannot.
namespace {
// Owns the SDL objects by raw pointer and the drawer and caches by unique_ptr, so that the
// destructor can take them down in a set order.
class DrawerLook : public ::testing::Test {
protected:
    // Built from the bottom up: the renderer needs the surface, the caches need the renderer, and
    // the drawer needs both caches.
    DrawerLook() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        pictures_ = std::make_unique<SdlPictureCache>(renderer_, book_);
        texts_ = std::make_unique<SdlTextCache>(renderer_, FontLocator::sans());
        drawer_ = std::make_unique<SdlSceneDrawer>(renderer_, *pictures_, *texts_);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Screen::Width,
                                    Screen::Height);
    }
    // The reverse of the making. Textures go before their renderer, which frees those it still
    // has, and the renderer before the surface it draws on; the drawer goes before the caches it
    // was given.
    ~DrawerLook() override {
        SDL_DestroyTexture(target_);
        drawer_.reset();
        texts_.reset();
        pictures_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Adds a square picture with two makers of the same size, filled with 200 and with 90. Each
    // pixel takes four bytes, hence 4 * size * size. The makers capture size by value because they
    // may run after this call has returned.
    static void addPicture(PictureBook& book, const char* name, int size) {
        book.add(name, {static_cast<float>(size), static_cast<float>(size), [size] {
                            return PictureImage{size, size, std::vector<std::uint8_t>(4 * size * size, 200)};
                        },
                        [size] { return PictureImage{size, size, std::vector<std::uint8_t>(4 * size * size, 90)}; }});
    }
    // Static because it initialises book_ while the fixture is still being built. The sizes match
    // those the tests write into their Pictures.
    static PictureBook pictures() {
        PictureBook book;
        addPicture(book, "round", 80);
        addPicture(book, "plain", 8);
        addPicture(book, "star", 80);
        return book;
    }
    // Each call also moves the point of comparison on: the next one is measured against what was
    // last drawn, so a test calls it once per step.
    bool changes() { return drawer_->drawChanges(engine, 1.0f, target_, SDL_Color{0, 0, 0, 255}); }

    Engine engine{EngineOptions::Headless()};
    PictureBook book_ = pictures();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPictureCache> pictures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlSceneDrawer> drawer_;
    SDL_Texture* target_ = nullptr;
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
    // The changes add up, each measured against what the ones before it left, so their order
    // matters. The ball's move from 100 to 100.2 is too small to show, while 101.2 is over a pixel
    // from where it was drawn. The slide of 0.01 shifts the sky by a hundredth of its width of
    // 450, which is 4.5.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"text set to the same", [&] { text.text = "12"; }, false},
        {"a move under half a pixel", [&] { ball.setPosition({100.2f, 100}); }, false},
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
    // This also sets the frame that the first case, which changes nothing, is compared with.
    EXPECT_TRUE(changes()) << "the first frame is drawn whole";
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(changes(), c.shows) << c.what;
    }
}

// A frame with more looks than the sprite cache keeps (a board of balls each tinted its
// own way): the cache may shed sprites only between frames, never under a list that still
// draws them, and it sheds the ones the last frame did not draw.
TEST_F(DrawerLook, MoreSpritesThanTheCacheKeepsAllDrawAndTheCacheShedsOnlyBetweenFrames) {
    // 24 x 23 makes 552 balls. At 18 apart and 12 across they leave gaps of 6, so no ball covers
    // another's centre.
    constexpr int Columns = 24, Rows = 23, Spacing = 18, Size = 12;
    static_assert(Columns * Rows > static_cast<int>(SdlSpriteCache::MaxSprites));
    std::vector<Image*> balls;
    for (int i = 0; i < Columns * Rows; ++i) {
        GameObject& ball = engine.createObject("ball");
        ball.setPosition({static_cast<float>(Spacing * (i % Columns) + Spacing),
                          static_cast<float>(Spacing * (i / Columns) + Spacing)});
        Image& image = ball.addComponent<Image>();
        image.picture = Picture{"round", 80, 80};
        image.size = {Size, Size};
        balls.push_back(&image);
    }
    // Every ball a tint of its own: as many sprites as balls.
    auto tintAll = [&](float blue) {
        // Red follows the column and green the row, so no two balls share a tint. Blue is never 0
        // in the calls below, so even the first ball, with no red or green, is not black.
        for (std::size_t i = 0; i < balls.size(); ++i)
            balls[i]->color = {static_cast<float>(i % Columns) / Columns, static_cast<float>(i / Columns) / Rows, blue, 1};
    };
    // Counts the balls whose centre is still the black background. Rows of pixels run down from
    // the top while the scene's y runs up, so y is turned over, and the mask leaves alpha out of
    // the comparison.
    auto unpainted = [&] {
        std::vector<Uint32> pixels(static_cast<std::size_t>(Screen::Width * Screen::Height));
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), Screen::Width * 4);
        int missing = 0;
        for (int i = 0; i < Columns * Rows; ++i) {
            const int x = Spacing * (i % Columns) + Spacing, y = Screen::Height - (Spacing * (i / Columns) + Spacing);
            if ((pixels[static_cast<std::size_t>(y * Screen::Width + x)] & 0xFFFFFFu) == 0) ++missing;
        }
        return missing;
    };
    // Apart from the drawer's own cache, so that its frames and size can be watched directly.
    SdlSpriteCache cache(renderer_, *pictures_);
    std::vector<SDL_Texture*> listed;
    // A new blue gives every ball a new look, so no frame can reuse a sprite of the one before.
    for (float blue : {1.0f, 0.5f, 0.25f}) {
        tintAll(blue);
        ASSERT_TRUE(changes());
        EXPECT_EQ(unpainted(), 0) << "every ball of the frame tinted " << blue << " is on the screen";
        // The cache alone, the same way: what one frame asked for lives through the next.
        cache.beginFrame();
        // SDL_QueryTexture gives 0 for a live texture, so this shows that beginFrame kept the last
        // frame's sprites. On the first round the list is empty and nothing is checked.
        for (SDL_Texture* texture : listed) EXPECT_EQ(SDL_QueryTexture(texture, nullptr, nullptr, nullptr, nullptr), 0);
        listed.clear();
        for (const Image* ball : balls) listed.push_back(cache.sprite(*ball, Size, Size));
        // Asking for later sprites must not have cost the earlier ones of the same frame, though
        // there are more than the cache keeps.
        for (SDL_Texture* texture : listed) EXPECT_EQ(SDL_QueryTexture(texture, nullptr, nullptr, nullptr, nullptr), 0);
        // After the third round 1656 sprites have been asked for, and at most 1104, two frames'
        // worth, may remain.
        EXPECT_LE(cache.size(), 2 * balls.size()) << "what neither this frame nor the last drew is gone";
    }
}
