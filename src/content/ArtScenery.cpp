/*
 * Paints one layer of one background set into a picture. paint() picks a painter by layer number
 * and a palette by set number, and the painter then lays its fills one over another, so the order
 * of the fills decides what covers what. A shape is a function that is negative inside and
 * positive outside, with y growing downwards. Outlines meet at the left and right edges because
 * they are sums of waves with whole cycles, while trees and clouds go through wrapped and
 * fillWrapped. Positions that look random come from hash with fixed numbers.
 */
#include "content/ArtScenery.h"

#include <array>
#include <cmath>

#include "platform/paint/ArtShapes.h"

using namespace ArtShapes;

namespace {

struct Palette {
    Color skyTop, skyBottom, light;
    // Makes sky() go on to cut the moon into a crescent and add stars.
    bool night;
    Color farHills, nearHills, trees, cloud, grass, soil, flower;
};

// The place in this array is the set number given to paint(), so reordering the rows changes which
// background a number shows.
const std::array<Palette, 4> Palettes{{
    {{0.30f, 0.60f, 0.95f, 1}, {0.76f, 0.91f, 1.00f, 1}, {1.00f, 0.96f, 0.62f, 1}, false,
     {0.48f, 0.62f, 0.80f, 1}, {0.36f, 0.68f, 0.36f, 1}, {0.20f, 0.50f, 0.24f, 1}, {1.00f, 1.00f, 1.00f, 1},
     {0.45f, 0.80f, 0.30f, 1}, {0.52f, 0.34f, 0.20f, 1}, {1.00f, 0.88f, 0.25f, 1}},
    {{0.33f, 0.20f, 0.52f, 1}, {1.00f, 0.62f, 0.36f, 1}, {1.00f, 0.82f, 0.42f, 1}, false,
     {0.56f, 0.32f, 0.50f, 1}, {0.36f, 0.22f, 0.36f, 1}, {0.24f, 0.14f, 0.26f, 1}, {1.00f, 0.78f, 0.70f, 1},
     {0.50f, 0.42f, 0.30f, 1}, {0.30f, 0.20f, 0.18f, 1}, {1.00f, 0.50f, 0.40f, 1}},
    {{0.03f, 0.05f, 0.18f, 1}, {0.16f, 0.21f, 0.44f, 1}, {0.96f, 0.96f, 0.86f, 1}, true,
     {0.13f, 0.17f, 0.32f, 1}, {0.08f, 0.20f, 0.19f, 1}, {0.05f, 0.13f, 0.13f, 1}, {0.52f, 0.58f, 0.74f, 1},
     {0.13f, 0.33f, 0.22f, 1}, {0.12f, 0.10f, 0.12f, 1}, {0.70f, 0.80f, 1.00f, 1}},
    {{0.55f, 0.74f, 0.90f, 1}, {0.93f, 0.96f, 1.00f, 1}, {1.00f, 0.98f, 0.88f, 1}, false,
     {0.74f, 0.81f, 0.92f, 1}, {0.88f, 0.93f, 0.98f, 1}, {0.22f, 0.40f, 0.36f, 1}, {1.00f, 1.00f, 1.00f, 1},
     {0.95f, 0.97f, 1.00f, 1}, {0.60f, 0.66f, 0.76f, 1}, {0.85f, 0.15f, 0.20f, 1}},
}};

constexpr float TwoPi = 2.0f * Pi;

// A wave that repeats every picture width: `cycles` whole periods across it.
float wave(float x, int cycles, float phase) { return std::sin(TwoPi * static_cast<float>(cycles) * x / ArtScenery::Width + phase); }

// The box of a circle, and the rows from `top` down to the picture's bottom.
ArtPixels::Box around(float cx, float cy, float r) { return {cx - r, cy - r, cx + r, cy + r}; }
// height() counts pixels while the painters work in units, hence the division.
ArtPixels::Band below(float top, const ArtPixels& p) { return {top, static_cast<float>(p.height()) / p.pixelsPerUnit()}; }

// The distance to a shape that repeats sideways: the nearest of its copies one width apart.
template <class Fn>
float wrapped(float x, float y, Fn&& shape) {
    // A circle of radius 20 at x = 445 reaches past the right edge to 465. At x = 10 the third
    // term looks at 460, which is 15 from the centre, so the point counts as inside.
    return std::min({shape(x, y), shape(x - ArtScenery::Width, y), shape(x + ArtScenery::Width, y)});
}

// Fills a shape that repeats sideways and lies in `box`: the box and its copies one width
// either side are looked at, so the part of the shape past an edge shows at the other.
// The box must be narrower than the picture by a few pixels, or its copies would overlap
// and paint twice.
template <class Shape, class Paint>
void fillWrapped(ArtPixels& p, const Shape& shape, const Paint& paint, ArtPixels::Box box) {
    for (float shift : {-ArtScenery::Width, 0.0f, ArtScenery::Width}) {
        ArtPixels::Box copy{box.left + shift, box.top, box.right + shift, box.bottom};
        // Copies wholly off the picture are skipped, with one unit to spare for edges. A box from
        // -10 to 30 is filled there and again at 440 to 480, but not at -460 to -420.
        if (copy.right >= -1.0f && copy.left <= ArtScenery::Width + 1.0f) p.fill(shape, paint, copy);
    }
}

void sky(ArtPixels& p, const Palette& c) {
    // A constant -1 is inside everywhere, so the gradient covers the whole picture and leaves the
    // sky opaque.
    p.fill([](float, float) { return -1.0f; },
           [&c](float, float y) { return mix(c.skyTop, c.skyBottom, y / 620.0f); });
    // Right of centre and below the band where the menus put their titles (y < 230 from
    // the top), so the sun and the moon never sit behind a title.
    constexpr float lx = 375.0f, ly = 300.0f;
    p.fill([](float x, float y) { return circle(x, y, lx, ly, 120.0f); },
           [&c](float x, float y) {
               // k falls from 1 at the centre to 0 at the rim, and squaring it softens the fade:
               // 60 units out k is 0.5 and the alpha 0.35 * 0.25, about 0.09.
               float k = 1.0f - std::hypot(x - lx, y - ly) / 120.0f;
               return withAlpha(c.light, 0.35f * k * k);
           },
           around(lx, ly, 120.0f));
    p.fill([](float x, float y) { return circle(x, y, lx, ly, 36.0f); }, c.light, around(lx, ly, 36.0f));
    if (!c.night) return;
    // Bites the disc into a crescent. The bite's centre is about 14 units up and to the right, so
    // it reaches 44 units that way, past the disc's 36, and leaves the lower left lit. Its colour
    // must follow the same gradient as the sky, or the bite would show as a patch.
    p.fill([](float x, float y) { return circle(x, y, lx + 12.0f, ly - 8.0f, 30.0f); },
           [&c](float, float y) { return withAlpha(mix(c.skyTop, c.skyBottom, y / 620.0f), 0.9f); },
           around(lx + 12.0f, ly - 8.0f, 30.0f));
    constexpr int cell = 25;
    constexpr float starsEnd = 520.0f;
    p.fill(
        [](float x, float y) {
            int cx = static_cast<int>(x) / cell, cy = static_cast<int>(y) / cell;
            // Returning 1 means outside: a cell whose hash is under 0.55 stays empty.
            if (y > starsEnd || hash(cx, cy, 11) < 0.55f) return 1.0f;
            // With hash in 0..1 a star's centre keeps at least 5 units from the sides of its
            // 25-unit cell, and its radius is at most 1.6. It therefore never crosses into a
            // neighbouring cell, where this function would not look for it.
            float sx = (static_cast<float>(cx) + 0.2f + 0.6f * hash(cx, cy, 12)) * cell;
            float sy = (static_cast<float>(cy) + 0.2f + 0.6f * hash(cx, cy, 13)) * cell;
            return circle(x, y, sx, sy, 0.5f + 1.1f * hash(cx, cy, 14));
        },
        grey(1.0f, 0.9f), ArtPixels::Band{0.0f, starsEnd});
}

void farHills(ArtPixels& p, const Palette& c) {
    // The wave heights add up to 108, so the ridge never rises above y = 362, the top of the band
    // filled below. Change the two together, or the peaks are cut off.
    auto edge = p.columns([](float x) { return 470.0f + 60.0f * wave(x, 1, 0.5f) + 34.0f * wave(x, 3, 1.3f) + 14.0f * wave(x, 7, 0.2f); });
    // The height difference is larger than the true distance to a sloping edge, so it is scaled
    // down.
    p.fill([&](float x, float y) { return (edge(x) - y) * 0.7f; },
           [&](float x, float y) {
               // Runs from 0 at the ridge to 1 at 260 units below it, taking the colour from a
               // hazy mix with the sky to a darker hill.
               float depth = (y - edge(x)) / 260.0f;
               return mix(mix(c.farHills, c.skyBottom, 0.25f), shade(c.farHills, 0.85f), depth);
           },
           below(470.0f - 60.0f - 34.0f - 14.0f, p));
}

void nearHills(ArtPixels& p, const Palette& c) {
    auto edge = [](float x) { return 565.0f + 44.0f * wave(x, 2, 2.0f) + 24.0f * wave(x, 5, 0.7f); };
    constexpr int trees = 6;
    for (int i = 0; i < trees; ++i) {
        float tx = (static_cast<float>(i) + 0.3f * hash(i, 0, 21)) * ArtScenery::Width / trees;
        // The foot lies 6 units below the ridge and the hill is painted after the trees, so it
        // hides the trunk's end.
        float ground = edge(tx) + 6.0f;
        float size = 16.0f + 12.0f * hash(i, 1, 21);
        fillWrapped(p, [=](float x, float y) {
            return wrapped(x, y, [=](float px, float py) {
                return unite(capsule(px, py, tx, ground, tx, ground - size * 1.6f, 3.0f),
                             circle(px, py, tx, ground - size * 1.9f, size));
            });
        },
               [=, &c](float x, float y) {
                   // The signed offset to the nearest copy of the trunk, so both halves of a tree
                   // split by the edge are shaded alike: for tx = 10 and x = 445 it is -15, not
                   // 435.
                   float dx = std::remainder(x - tx, ArtScenery::Width);
                   // Positive to the left and above the crown's centre, so the light falls from
                   // the upper left.
                   float lit = -dx / size * 0.15f - (y - (ground - size * 1.9f)) / size * 0.12f;
                   return shade(c.trees, 1.0f + lit);
               },
               ArtPixels::Box{tx - size, ground - size * 2.9f, tx + size, ground + 3.0f});
    }
    auto hillEdge = p.columns(edge);
    p.fill([&](float x, float y) { return (hillEdge(x) - y) * 0.8f; },
           [&](float x, float y) {
               // 450 / 15 = 30 matches the noise's period, so the stripes join at the picture's
               // sides.
               float stripes = 0.04f * periodicNoise(x / 15.0f, 30, 23);
               return shade(c.nearHills, 1.05f - (y - hillEdge(x)) / 700.0f + stripes);
           },
           below(565.0f - 44.0f - 24.0f, p));
}

void clouds(ArtPixels& p, const Palette& c) {
    struct Cloud { float x, y, size; };
    constexpr std::array<Cloud, 4> Clouds{{{70, 140, 1.0f}, {215, 265, 0.8f}, {365, 105, 1.2f}, {300, 400, 0.65f}}};
    // Offset x, offset y and radius of each circle in a cloud, before scaling by its size.
    constexpr std::array<std::array<float, 3>, 5> Puffs{{{-34, 6, 18}, {-12, -8, 24}, {14, -12, 28}, {38, 2, 20}, {4, 10, 22}}};
    for (const Cloud& cloud : Clouds) {
        auto shape = [cloud, Puffs](float x, float y) {
            float d = 1e9f;
            for (const auto& puff : Puffs)
                d = std::min(d, circle(x, y, cloud.x + puff[0] * cloud.size, cloud.y + puff[1] * cloud.size, puff[2] * cloud.size));
            return d;
        };
        // Starts as a point and grows to hold every puff. The cloud at (70, 140) with size 1 gets
        // 18 to 128 across and 100 to 172 down.
        ArtPixels::Box box{cloud.x, cloud.y, cloud.x, cloud.y};
        for (const auto& puff : Puffs) {
            box.left = std::min(box.left, cloud.x + (puff[0] - puff[2]) * cloud.size);
            box.right = std::max(box.right, cloud.x + (puff[0] + puff[2]) * cloud.size);
            box.top = std::min(box.top, cloud.y + (puff[1] - puff[2]) * cloud.size);
            box.bottom = std::max(box.bottom, cloud.y + (puff[1] + puff[2]) * cloud.size);
        }
        fillWrapped(p, [=](float x, float y) { return wrapped(x, y, shape); },
               [=, &c](float, float y) {
                   // Goes from 0 above the middle to 1 at the belly, which darkens the underside
                   // by up to a fifth.
                   float under = smoothstep(-10.0f, 22.0f, (y - cloud.y) / cloud.size);
                   return withAlpha(shade(c.cloud, 1.0f - 0.2f * under), 0.92f);
               },
               box);
    }
}

void ground(ArtPixels& p, const Palette& c) {
    auto edge = [](float x) { return 684.0f + 12.0f * wave(x, 3, 0.0f) + 6.0f * wave(x, 8, 1.0f); };
    // The highest ground has the smaller y: 666 against 702. The bands for tufts, soil and flowers
    // are built from these two.
    constexpr float highest = 684.0f - 12.0f - 6.0f, lowest = 684.0f + 12.0f + 6.0f;
    constexpr int tufts = 30;
    p.fill([=](float x, float y) {
        float slot = ArtScenery::Width / tufts;
        float tx = (std::floor(x / slot) + 0.5f) * slot;
        // Only the blade of the point's own 15-unit slot is tested. That is enough while a blade
        // stays in its slot: a lean of up to 3 plus the radius of 1.8 is under the 7.5 to the
        // slot's side.
        float lean = (hash(static_cast<int>(x / slot), 0, 31) - 0.5f) * 6.0f;
        return capsule(x, y, tx, edge(tx) + 4.0f, tx + lean, edge(tx) - 8.0f, 1.8f);
    },
           shade(c.grass, 0.85f), ArtPixels::Band{highest - 8.0f - 1.8f, lowest + 4.0f + 1.8f});
    auto groundEdge = p.columns(edge);
    p.fill([&](float x, float y) { return (groundEdge(x) - y) * 0.9f; },
           [&](float x, float y) {
               float depth = y - groundEdge(x);
               // The top 20 units are grass, darkening from 1.05 to 0.8, with soil beneath.
               if (depth < 20.0f) return shade(c.grass, 1.05f - depth / 80.0f);
               float speck = periodicNoise(x / 6.0f, 75, 33) * periodicNoise(y / 5.0f + x / 40.0f, 1000, 34);
               return shade(c.soil, 0.95f - (depth - 20.0f) / 400.0f + 0.18f * speck);
           },
           below(highest, p));
    constexpr int flowers = 10;
    p.fill([=](float x, float y) {
        float slot = ArtScenery::Width / flowers;
        int i = static_cast<int>(x / slot);
        // Keeps the centre at least 11 units from the sides of its 45-unit slot, so a flower of
        // radius 2.6 is never cut. It sits 6 to 14 units under the edge, within the grass.
        float fx = (static_cast<float>(i) + 0.25f + 0.5f * hash(i, 1, 35)) * slot;
        return circle(x, y, fx, edge(fx) + 6.0f + 8.0f * hash(i, 2, 35), 2.6f);
    },
           c.flower, ArtPixels::Band{highest + 6.0f - 2.6f, lowest + 6.0f + 8.0f + 2.6f});
}

using LayerPainter = void (*)(ArtPixels&, const Palette&);
// The index is the layer number given to paint(), so the order here must match the one promised in
// the header.
constexpr std::array<LayerPainter, 5> Layers{sky, farHills, nearHills, clouds, ground};

}  // namespace

namespace ArtScenery {

void paint(ArtPixels& p, int set, int layer) {
    // at() throws std::out_of_range for a number outside the arrays; a negative one becomes huge
    // in the cast and throws too.
    Layers.at(static_cast<std::size_t>(layer))(p, Palettes.at(static_cast<std::size_t>(set)));
}

}  // namespace ArtScenery
