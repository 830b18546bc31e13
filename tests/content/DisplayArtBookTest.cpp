#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "content/ArtBook.h"
#include "content/ArtNames.h"

TEST(DisplayArtBook, EveryPictureHasItsSizeWithoutARendererAndPaintsSomething) {
    for (const std::string& name : ArtBook::names()) {
        Picture p = ArtBook::picture(name);
        ASSERT_GT(p.width, 0) << name;
        ArtPixels pixels = ArtBook::paint(name);
        EXPECT_NEAR(pixels.width() / pixels.pixelsPerUnit(), p.width, 1.0f) << name;
        EXPECT_NEAR(pixels.height() / pixels.pixelsPerUnit(), p.height, 1.0f) << name;
        int solid = 0;
        for (int y = 0; y < pixels.height(); y += 2)
            for (int x = 0; x < pixels.width(); x += 2) solid += pixels.at(x, y).a > 0.5f ? 1 : 0;
        EXPECT_GT(solid, 0) << name;
    }
}

TEST(DisplayArtBook, NamesTheGameUsesAreThere) {
    for (std::string_view name : {ArtNames::Ball, ArtNames::Panda, ArtNames::BucketYellow, ArtNames::AimSegment,
                                  ArtNames::ButtonLocked, ArtNames::Panel})
        EXPECT_TRUE(ArtBook::contains(name)) << name;
    EXPECT_EQ(ArtNames::Background(2, 3), "bg_2_3");
    Picture sky = ArtBook::picture(ArtNames::Background(3, 0));
    EXPECT_GE(sky.width, 450);
    EXPECT_GE(sky.height, 800);
}

TEST(DisplayArtBook, UnknownPictureIsRefusedByName) {
    try {
        ArtBook::picture("balll");
        FAIL() << "no error for an unknown picture";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("balll"), std::string::npos);
    }
}

// A background layer repeated sideways must not show a seam: its last column runs on
// into its first.
TEST(DisplayArtBook, BackgroundsJoinUpWhenRepeatedSideways) {
    for (int set = 0; set < ArtNames::BackgroundSets; ++set)
        for (int layer = 0; layer < ArtNames::BackgroundLayers; ++layer) {
            ArtPixels p = ArtBook::paint(ArtNames::Background(set, layer));
            float difference = 0;
            for (int y = 0; y < p.height(); ++y) {
                Color a = p.at(0, y), b = p.at(p.width() - 1, y);
                difference += std::abs(a.a - b.a) + a.a * b.a * (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
            }
            EXPECT_LT(difference / p.height(), 0.05f) << ArtNames::Background(set, layer);
        }
}

TEST(DisplayArtBook, OutlineIsARingInsideTheEdge) {
    ArtPixels ring = ArtBook::paintOutline(ArtNames::Ball);
    int c = ring.width() / 2;
    EXPECT_LT(ring.at(c, c).a, 0.01f);
    EXPECT_GT(ring.at(c, static_cast<int>(ring.pixelsPerUnit() * 3.5f)).a, 0.5f);
    EXPECT_LT(ring.at(0, 0).a, 0.01f);
}

// A painter that names the rows its shape can reach paints exactly what it paints without.
TEST(DisplayArtBook, AFillWithinItsBandPaintsTheSamePixels) {
    auto disc = [](float x, float y) { return std::hypot(x - 30.0f, y - 40.0f) - 9.5f; };
    auto shade = [](float x, float y) { return Color{x / 60.0f, y / 80.0f, 0.5f, 0.8f}; };
    ArtPixels whole(60, 80, 2), banded(60, 80, 2);
    whole.fill(disc, shade);
    banded.fill(disc, shade, ArtPixels::Band{30.5f, 49.5f});
    EXPECT_EQ(whole.rgba8(), banded.rgba8());
    ArtPixels clipped(60, 80, 2);
    clipped.fill(disc, shade, ArtPixels::Band{40.0f, 80.0f});
    EXPECT_NE(whole.rgba8(), clipped.rgba8()) << "the band limits what is painted";
}
