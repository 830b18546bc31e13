#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlPictureCache.h"

namespace {

// SDL's software renderer on a small surface (no video driver), and a book of three
// pictures that count how often each is painted.
class PictureCacheAhead : public ::testing::Test {
protected:
    PictureCacheAhead() : surface_(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        for (const char* name : {"a", "b", "c"})
            book_.add(name, {4, 4, [this, name] {
                                 ++painted_[name];
                                 return PictureImage{4, 4, std::vector<std::uint8_t>(64, 255)};
                             },
                             [] { return PictureImage{}; }});
    }
    ~PictureCacheAhead() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_ = nullptr;
    PictureBook book_;
    std::map<std::string, int> painted_;
};

}  // namespace

TEST_F(PictureCacheAhead, PaintsEachPictureOnceInTheBooksOrderSkippingThoseAlreadyDrawn) {
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    SdlPictureCache cache(renderer_, book_);
    ASSERT_NE(cache.picture("b"), nullptr);
    EXPECT_TRUE(cache.paintAhead());
    EXPECT_EQ(painted_, (std::map<std::string, int>{{"a", 1}, {"b", 1}}));
    EXPECT_TRUE(cache.paintAhead()) << "b was drawn already: c is next";
    EXPECT_EQ(painted_["c"], 1);
    EXPECT_FALSE(cache.paintAhead()) << "every picture has its texture";
    for (const char* name : {"a", "b", "c"}) EXPECT_NE(cache.picture(name), nullptr);
    EXPECT_EQ(painted_, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}})) << "no picture painted twice";

    // A renderer that lost its device lost the textures: they are made again ahead, from
    // the pixels a small picture keeps, without painting it again.
    cache.clear();
    EXPECT_TRUE(cache.paintAhead());
    EXPECT_EQ(painted_["a"], 1);
}

// A small picture is painted once for both its texture and the sprite bakes' pixels.
TEST_F(PictureCacheAhead, ASmallPictureIsPaintedOnceForItsTextureAndItsPixels) {
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    SdlPictureCache cache(renderer_, book_);
    ASSERT_NE(cache.pixels("a", false), nullptr);
    ASSERT_NE(cache.picture("a"), nullptr);
    ASSERT_NE(cache.picture("b"), nullptr);
    ASSERT_NE(cache.pixels("b", false), nullptr);
    EXPECT_EQ(painted_, (std::map<std::string, int>{{"a", 1}, {"b", 1}}));
}

