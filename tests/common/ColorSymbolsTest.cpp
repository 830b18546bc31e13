/*
 * Checks that the ball colours can be told apart without relying on normal colour vision. One part
 * renders each colour's ball with and without its symbol, reads the screenshot back and compares
 * the pixels the symbols changed. The other part passes the tints through a simulation of each
 * colour deficiency and measures the distance between them. The two parts are independent, and
 * only the first needs a display and a temporary file.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "support/OffscreenDevices.h"
#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "common/ColorSymbols.h"
#include "common/ColorVision.h"
#include "platform/base/Screen.h"

using Common::BallColors;

namespace {

constexpr std::array<BallColors, 8> Colours{BallColors::Red,  BallColors::Blue, BallColors::Green, BallColors::Yellow,
                                            BallColors::Cyan, BallColors::Grey, BallColors::Black, BallColors::White};
// A ball's size on screen.
constexpr float BallPixels = 31.0f;

using Mask = std::array<bool, 31 * 31>;

// Draws every colour's ball twice offscreen, with and without its symbol, and returns for
// each the pixels the symbol changed.
std::vector<Mask> symbolMasks() {
    // The process id keeps test processes running at the same time from overwriting each other's
    // screenshot.
    auto file = std::filesystem::temp_directory_path() / ("hexpop_symbols_" + std::to_string(::getpid()) + ".png");
    EngineOptions options = EngineOptions::Headless();
    options.screenshot = file;
    Engine engine(options, OffscreenGameDevices());
    for (std::size_t i = 0; i < Colours.size(); ++i) {
        const ColorSymbols::Look* look = ColorSymbols::LookOf(Colours[i]);
        for (bool dressed : {true, false}) {
            GameObject& o = engine.createObject("ball");
            // Dressed balls are centred at height 600 and plain ones at 300, both at x = 40 + 50 *
            // i, so the two pictures of a colour share a column. Balls 31 pixels wide leave 19
            // free between columns.
            o.setPosition({40.0f + 50.0f * static_cast<float>(i), dressed ? 600.0f : 300.0f, 0});
            Image& image = o.addComponent<Image>();
            image.picture = ArtBook::picture(ArtNames::Ball);
            image.size = {BallPixels, BallPixels};
            // Both balls get the same tint, so any difference between them comes from the symbol
            // alone.
            image.color = look->tint;
            ColorSymbols::Dress(image, Colours[i], dressed);
        }
    }
    engine.display().render(engine);
    EXPECT_TRUE(engine.display().saveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // The fixed 32-bit format lets the code below read a pixel as one Uint32, whatever format the
    // image was loaded in.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
    auto pixel = [&](int x, int yUp) {
        // Board heights count upwards while surface rows count downwards, so height 0 is the last
        // row.
        int row = Screen::Height - 1 - yUp;
        return static_cast<const Uint32*>(shot->pixels)[row * (shot->pitch / 4) + x];
    };
    std::vector<Mask> masks;
    for (std::size_t i = 0; i < Colours.size(); ++i) {
        Mask mask{};
        int cx = 40 + 50 * static_cast<int>(i);
        // Offsets from -15 to 15 cover the 31 pixels around the centre. They map to mask indices 0
        // to 960, row by row.
        for (int dy = -15; dy <= 15; ++dy)
            for (int dx = -15; dx <= 15; ++dx) {
                Uint32 a = pixel(cx + dx, 600 + dy), b = pixel(cx + dx, 300 + dy);
                int most = 0;
                // Takes the largest change among the three colour channels and leaves alpha out.
                // The channels become int before subtracting, as an unsigned difference would
                // wrap.
                for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
                // A change of 60 or less in all three channels does not count, so slight shading
                // differences stay out of the mask.
                mask[(dy + 15) * 31 + dx + 15] = most > 60;
            }
        masks.push_back(mask);
    }
    SDL_FreeSurface(shot);
    return masks;
}

}  // namespace

TEST(ColourBlindSymbols, EveryColourShowsItsOwnSymbolAtBallSize) {
    std::vector<Mask> masks = symbolMasks();
    for (std::size_t i = 0; i < masks.size(); ++i) {
        int marked = static_cast<int>(std::count(masks[i].begin(), masks[i].end(), true));
        EXPECT_GE(marked, 40) << "colour " << static_cast<int>(Colours[i]) << " shows too little of its symbol";
        // Starting at i + 1 compares each pair once, 28 pairs for eight colours.
        for (std::size_t j = i + 1; j < masks.size(); ++j) {
            int differing = 0;
            // Counts the pixels marked in one mask but not in the other, so two symbols of equal
            // area still differ if their shapes do.
            for (std::size_t k = 0; k < masks[i].size(); ++k) differing += masks[i][k] != masks[j][k];
            EXPECT_GE(differing, 25) << "colours " << static_cast<int>(Colours[i]) << " and "
                                     << static_cast<int>(Colours[j]) << " look alike";
        }
    }
}

// Looks at the tints alone, without symbols: even the closest pair must stay more than 18 apart
// under each simulated deficiency.
TEST(ColourBlindSymbols, PaletteStaysApartUnderEachDeficiency) {
    for (const auto& [deficiency, name] : ColorVision::Deficiencies)
        for (std::size_t i = 0; i < Colours.size(); ++i)
            for (std::size_t j = i + 1; j < Colours.size(); ++j) {
                Color a = ColorVision::Simulate(deficiency, ColorSymbols::LookOf(Colours[i])->tint);
                Color b = ColorVision::Simulate(deficiency, ColorSymbols::LookOf(Colours[j])->tint);
                EXPECT_GT(ColorVision::Distance(a, b), 18.0f)
                    << name << ": colours " << static_cast<int>(Colours[i]) << " and " << static_cast<int>(Colours[j]);
            }
}

TEST(ColourBlindSymbols, SimulationKeepsGreysAndMergesWhatTheDeficiencyMerges) {
    for (const auto& [deficiency, name] : ColorVision::Deficiencies) {
        Color white = ColorVision::Simulate(deficiency, Color::White());
        EXPECT_LT(ColorVision::Distance(white, Color::White()), 1.0f) << name;
    }
    auto seen = [](ColorVision::Deficiency d, Color c) { return ColorVision::Simulate(d, c); };
    using D = ColorVision::Deficiency;
    // The game's usual green and yellow are all but one colour to a protanope.
    EXPECT_LT(ColorVision::Distance(seen(D::Protanopia, {0, 1, 0, 1}), seen(D::Protanopia, {1, 0.92f, 0.016f, 1})), 3.0f);
    // The same green and yellow are far apart without the simulation, which shows that the small
    // distance above comes from the simulation and not from the measure.
    EXPECT_GT(ColorVision::Distance({0, 1, 0, 1}, {1, 0.92f, 0.016f, 1}), 50.0f);
}
