// The palette check: how far apart the balls' colours look under protanopia,
// deuteranopia and tritanopia, for the usual tints and the colour-blind ones, and (given
// a screenshot) the screenshot as each of those viewers sees it.
//
//   hexpop_colorcheck                      print the closest pairs of each palette
//   hexpop_colorcheck SHOT.png OUT_DIR     also write OUT_DIR/<deficiency>.png
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/Common.h"
#include "common/ColorSymbols.h"
#include "common/ColorVision.h"

namespace {
using Common::BallColors;

// One row of the palette. Only the usual tint is stored here; the colour-blind one is looked up
// through color when needed.
struct Entry {
    const char* name;
    BallColors color;
    Color usual;
};
// The usual tints of a ball, as the ball draws them.
const std::vector<Entry> Palette{
    {"red", BallColors::Red, {1, 0, 0, 1}},
    {"blue", BallColors::Blue, {0, 0, 1, 1}},
    {"green", BallColors::Green, {0, 1, 0, 1}},
    {"yellow", BallColors::Yellow, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
    {"cyan", BallColors::Cyan, {0, 1, 1, 1}},
    {"grey", BallColors::Grey, {0.5f, 0.5f, 0.5f, 1}},
    {"black", BallColors::Black, {0, 0, 0, 1}},
    {"white", BallColors::White, {1, 1, 1, 1}},
};

// For each deficiency, simulates both colours of every pair, measures how far apart they look, and
// prints the three closest pairs, the ones a player is likeliest to confuse.
void printClosest(const char* title, bool colourBlind) {
    std::printf("%s palette\n", title);
    for (const auto& [deficiency, name] : ColorVision::Deficiencies) {
        struct Pair {
            float distance;
            const char *a, *b;
        };
        std::vector<Pair> pairs;
        // LookOf's result is dereferenced directly, so any colour added to Palette needs a look in
        // ColorSymbols too.
        auto tint = [&](const Entry& e) { return colourBlind ? ColorSymbols::LookOf(e.color)->tint : e.usual; };
        // Starting j after i takes each pair once and never a colour with itself: 8 colours give
        // 28 pairs.
        for (std::size_t i = 0; i < Palette.size(); ++i)
            for (std::size_t j = i + 1; j < Palette.size(); ++j)
                pairs.push_back({ColorVision::Distance(ColorVision::Simulate(deficiency, tint(Palette[i])),
                                                       ColorVision::Simulate(deficiency, tint(Palette[j]))),
                                 Palette[i].name, Palette[j].name});
        std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
        std::printf("  %-13s", std::string(name).c_str());
        // Reads three pairs without checking the size, so Palette must keep at least three
        // entries.
        for (std::size_t k = 0; k < 3; ++k) std::printf("  %s/%s %.1f", pairs[k].a, pairs[k].b, pairs[k].distance);
        std::printf("\n");
    }
}

// Writes one picture per deficiency and returns the exit status: 0 when all were written, 2 when
// the screenshot can't be read or a picture can't be saved. A failed save doesn't stop the
// remaining ones.
int simulateShot(const char* shot, const std::filesystem::path& outDir) {
    SDL_Surface* loaded = IMG_Load(shot);
    if (!loaded) {
        std::fprintf(stderr, "%s: cannot be read: %s\n", shot, IMG_GetError());
        return 2;
    }
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, which the px
    // indexes below rely on.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::filesystem::create_directories(outDir);
    int status = 0;
    for (const auto& [deficiency, name] : ColorVision::Deficiencies) {
        // Each deficiency starts from a new copy, because the loop overwrites the pixels and
        // simulations must not pile up.
        SDL_Surface* out = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_LockSurface(out);
        for (int y = 0; y < out->h; ++y) {
            // Rows are stepped by pitch, which may be larger than four bytes times the width.
            auto* row = static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch;
            for (int x = 0; x < out->w; ++x) {
                Uint8* px = row + x * 4;
                Color seen = ColorVision::Simulate(deficiency, {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1});
                // Adding 0.5 rounds instead of cutting off: 0.5 becomes 128, not 127. Alpha is not
                // written back, so the screenshot's own stays.
                px[0] = static_cast<Uint8>(seen.r * 255.0f + 0.5f);
                px[1] = static_cast<Uint8>(seen.g * 255.0f + 0.5f);
                px[2] = static_cast<Uint8>(seen.b * 255.0f + 0.5f);
            }
        }
        SDL_UnlockSurface(out);
        std::filesystem::path file = outDir / (std::string(name) + ".png");
        if (IMG_SavePNG(out, file.string().c_str()) != 0) {
            std::fprintf(stderr, "%s: cannot be written: %s\n", file.string().c_str(), IMG_GetError());
            status = 2;
        }
        SDL_FreeSurface(out);
    }
    SDL_FreeSurface(source);
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    // Either no arguments or both; a screenshot without an output directory is refused.
    if (argc != 1 && argc != 3) {
        std::fprintf(stderr, "usage: %s [SCREENSHOT.png OUT_DIR]\n", argv[0]);
        return 2;
    }
    printClosest("usual", false);
    printClosest("colour-blind", true);
    return argc == 3 ? simulateShot(argv[1], argv[2]) : 0;
}
