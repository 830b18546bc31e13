/*
 * Checks the pictures that ArtBook paints in memory and the fill operations they are built from.
 * The first tests go by name: each listed picture has a size and visible pixels, and an unknown
 * name throws. The next look at properties of the painted result, such as backgrounds that tile
 * and an outline that is hollow. The fill tests paint one shape in two ways and compare the bytes,
 * and the last test pins each picture to a stored hash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>
#include <stdexcept>

#include "content/ArtBook.h"
#include "content/ArtNames.h"

TEST(DisplayArtBook, EveryPictureHasItsSizeWithoutARendererAndPaintsSomething) {
    for (const std::string& name : ArtBook::names()) {
        Picture p = ArtBook::picture(name);
        // ASSERT ends the whole test at the first picture without a width, before anything is
        // painted for it.
        ASSERT_GT(p.width, 0) << name;
        ArtPixels pixels = ArtBook::paint(name);
        // Pixels divided by pixels per unit give units, and the tolerance of one unit leaves room
        // for a size that is not a whole number of pixels.
        EXPECT_NEAR(pixels.width() / pixels.pixelsPerUnit(), p.width, 1.0f) << name;
        EXPECT_NEAR(pixels.height() / pixels.pixelsPerUnit(), p.height, 1.0f) << name;
        int solid = 0;
        // Every second row and column is looked at, about a quarter of the pixels, and one that is
        // more than half opaque is enough.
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
        // FAIL returns from the test, so the catch runs only for a throw. An exception that is not
        // an out_of_range is not caught here and fails the test too.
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
                // The colour difference is weighted by both alphas, so the colour of a fully
                // transparent pixel does not count. An opaque pixel against a clear one adds 1 for
                // alpha and nothing for colour; two opaque ones whose red differs by 0.1 add 0.1.
                difference += std::abs(a.a - b.a) + a.a * b.a * (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
            }
            // This is the mean over the rows, not the worst row: in a picture of 100 rows, four
            // that go from opaque to clear give 0.04 and still pass.
            EXPECT_LT(difference / p.height(), 0.05f) << ArtNames::Background(set, layer);
        }
}

TEST(DisplayArtBook, OutlineIsARingInsideTheEdge) {
    ArtPixels ring = ArtBook::paintOutline(ArtNames::Ball);
    // Half the width serves as both column and row, so the middle is found only if the picture is
    // as tall as it is wide.
    int c = ring.width() / 2;
    EXPECT_LT(ring.at(c, c).a, 0.01f);
    // This looks 3.5 units in from row 0 on the middle column; at 2 pixels per unit that would be
    // row 7.
    EXPECT_GT(ring.at(c, static_cast<int>(ring.pixelsPerUnit() * 3.5f)).a, 0.5f);
    EXPECT_LT(ring.at(0, 0).a, 0.01f);
}

// A painter that names the rows or the box its shape can reach paints exactly what it
// paints without; a band or box that leaves part of the shape out cuts it off.
TEST(DisplayArtBook, AFillWithinItsBandOrBoxPaintsTheSamePixels) {
    // The signed distance to a circle of radius 9.5 round (30, 40), negative inside. The shape
    // therefore spans x 20.5 to 39.5 and y 30.5 to 49.5, exactly the limits that the tight band
    // and box below are given.
    auto disc = [](float x, float y) { return std::hypot(x - 30.0f, y - 40.0f) - 9.5f; };
    // The colour changes with x and y, so a pixel shaded for the wrong place alters the bytes even
    // where the outline is right.
    auto shade = [](float x, float y) { return Color{x / 60.0f, y / 80.0f, 0.5f, 0.8f}; };
    ArtPixels whole(60, 80, 2);
    whole.fill(disc, shade);
    struct Case {
        const char* what;
        std::function<void(ArtPixels&)> fill;
        bool same;
    };
    // A band holds the lowest and highest y, a box the lowest x and y and then the highest. The
    // last two cases start at the disc's centre, y 40 and x 30, so each loses half of the disc and
    // must differ.
    const Case cases[] = {
        {"band round it", [&](ArtPixels& p) { p.fill(disc, shade, ArtPixels::Band{30.5f, 49.5f}); }, true},
        {"box round it", [&](ArtPixels& p) { p.fill(disc, shade, ArtPixels::Box{20.5f, 30.5f, 39.5f, 49.5f}); }, true},
        {"box past the picture", [&](ArtPixels& p) { p.fill(disc, shade, ArtPixels::Box{-10, -10, 90, 90}); }, true},
        {"band through it", [&](ArtPixels& p) { p.fill(disc, shade, ArtPixels::Band{40.0f, 80.0f}); }, false},
        {"box beside it", [&](ArtPixels& p) { p.fill(disc, shade, ArtPixels::Box{30.0f, 0.0f, 60.0f, 80.0f}); }, false},
    };
    for (const Case& c : cases) {
        ArtPixels p(60, 80, 2);
        c.fill(p);
        // Comparing the result of == with the expected answer covers both kinds of case, and a
        // failure prints the case's name instead of two whole pictures.
        EXPECT_EQ(p.rgba8() == whole.rgba8(), c.same) << c.what;
    }
}

// A table of a function of x gives, at the x a fill passes, the function's own values.
TEST(DisplayArtBook, AColumnTableReadsAsItsFunctionWhereFillsLook) {
    // A wavy line between y 31 and 49, well inside the picture. The fills below use edge(x) - y,
    // which is negative, and so painted, where y is greater than the line.
    auto edge = [](float x) { return 40.0f + 9.0f * std::sin(x * 0.37f); };
    for (float pixelsPerUnit : {1.0f, 2.0f}) {
        ArtPixels direct(60, 80, pixelsPerUnit), tabled(60, 80, pixelsPerUnit);
        direct.fill([&](float x, float y) { return edge(x) - y; }, Color{0.2f, 0.4f, 0.6f, 1.0f});
        // The table is taken from the picture it will be used on, because the x values a fill
        // passes depend on that picture's scale.
        auto table = tabled.columns(edge);
        tabled.fill([&](float x, float y) { return table(x) - y; }, Color{0.2f, 0.4f, 0.6f, 1.0f});
        EXPECT_EQ(direct.rgba8(), tabled.rgba8()) << pixelsPerUnit << " pixels per unit";
    }
}

// Pictures are part of how the game looks: a change to a painter, or to how fills are
// worked out, that alters a single pixel shows here, picture by picture. The hash is
// FNV-1a over the RGBA bytes. Update one only for a picture changed on purpose.
TEST(DisplayArtBook, EveryPictureHasThePixelsItAlwaysHad) {
    struct Expected {
        const char* name;
        std::uint64_t hash;
    };
    // The entries stand in the order of ArtBook::names(), which the last check relies on. A new
    // picture needs its hash at the matching place.
    const Expected table[] = {
        {"ball", 2467685595079539809ull},
        {"ball_shine", 7101746695008935284ull},
        {"panda", 4992738095752249739ull},
        {"bucket_red", 1707647345588664999ull},
        {"bucket_blue", 3438055979860504915ull},
        {"bucket_green", 12939479044891378575ull},
        {"bucket_yellow", 10056005630622518037ull},
        {"bucket_cyan", 5845414061204426589ull},
        {"bucket_grey", 17297299713652518451ull},
        {"wall", 11317741480062312933ull},
        {"deadline", 859818770885276905ull},
        {"ceiling_edge", 9044642526234851293ull},
        {"gun_barrel", 5035462571641055836ull},
        {"gun_base", 12187512284357972684ull},
        {"aim_segment", 3558738138564383365ull},
        {"blast", 6883840513716674144ull},
        {"splash", 14659772236184904634ull},
        {"button_locked", 12907678479257647861ull},
        {"button_unlocked", 4682647783853977605ull},
        {"panel", 15112813827397708365ull},
        {"button", 14395382770209932997ull},
        {"focus_frame", 11207683832789688725ull},
        {"white", 2706856015390867493ull},
        {"symbol_circle", 18200112653110052197ull},
        {"symbol_triangle", 15338872898283682149ull},
        {"symbol_square", 7920649331873253797ull},
        {"symbol_diamond", 8668032463744807413ull},
        {"symbol_star", 6137910184853537442ull},
        {"symbol_cross", 1527105926775123989ull},
        {"symbol_ring", 17922945381693854629ull},
        {"symbol_crescent", 309936202814752307ull},
        {"symbol_snowflake", 14438400672642453269ull},
        {"bg_0_0", 13559980358439789028ull},
        {"bg_0_1", 5429522233197362941ull},
        {"bg_0_2", 858840103904717523ull},
        {"bg_0_3", 5208559625707403627ull},
        {"bg_0_4", 8076276613408040955ull},
        {"bg_1_0", 2533270399342105343ull},
        {"bg_1_1", 18334464910307293840ull},
        {"bg_1_2", 8171154857146365479ull},
        {"bg_1_3", 11266036670156232641ull},
        {"bg_1_4", 14960093655409574974ull},
        {"bg_2_0", 7155520580255383822ull},
        {"bg_2_1", 15302796478914432568ull},
        {"bg_2_2", 10437011645187062256ull},
        {"bg_2_3", 12740324168892280228ull},
        {"bg_2_4", 17207508187289411304ull},
        {"bg_3_0", 17287475049138061828ull},
        {"bg_3_1", 5267486132512535355ull},
        {"bg_3_2", 2370400298853629270ull},
        {"bg_3_3", 5208559625707403627ull},
        {"bg_3_4", 339881772925844295ull},
    };
    std::vector<std::string> names;
    for (const Expected& picture : table) {
        // Each picture starts again from the FNV offset basis, so one changed picture does not
        // disturb the hashes after it. The multiplication is meant to wrap at 64 bits, which
        // unsigned arithmetic defines.
        std::uint64_t hash = 14695981039346656037ull;
        for (std::uint8_t byte : ArtBook::paint(picture.name).rgba8()) hash = (hash ^ byte) * 1099511628211ull;
        // EXPECT lets the loop go on, so a single run names every picture that changed.
        EXPECT_EQ(hash, picture.hash) << picture.name;
        names.push_back(picture.name);
    }
    // Vectors compare by length and order, so a picture that is missing, extra or out of place
    // fails here.
    EXPECT_EQ(names, ArtBook::names()) << "every picture is in the table";
}
