/*
 * Paints small pictures by stacking filled shapes. Each fill takes a function giving the signed
 * distance to an outline, negative inside, and a colour or a function giving the colour at a
 * point. Coordinates are units from the top left corner with y growing downwards, not pixels.
 * Later fills cover earlier ones, so the order of calls is the stacking order. The helpers supply
 * shading, glints, tilted ellipses and gradients, and the painters share no changing state.
 */
#include "content/ArtProps.h"

#include <cmath>

#include "platform/paint/ArtShapes.h"

using namespace ArtShapes;

namespace {

// A ball's shading: lit from the upper left, darker towards the rim.
float ballLight(float x, float y, float cx, float cy, float r) {
    // Treats the disc as a sphere of radius 1 seen from the front and rebuilds the surface normal
    // from the flat offset. At the centre the normal is (0, 0, 1), so diffuse is 0.66 and the
    // result 0.85.
    float nx = (x - cx) / r, ny = (y - cy) / r;
    float d2 = nx * nx + ny * ny;
    // The clamp matters for points just outside the circle, where d2 exceeds 1 and the root would
    // be NaN.
    float nz = std::sqrt(std::max(0.0f, 1.0f - d2));
    float diffuse = std::max(0.0f, nx * -0.45f + ny * -0.6f + nz * 0.66f);
    // No darkening up to three quarters of the radius, then down to 0.75 at the outline.
    float rim = 1.0f - 0.25f * smoothstep(0.75f, 1.0f, std::sqrt(d2));
    return (0.52f + 0.5f * diffuse) * rim;
}

// A soft white glint, strongest at its centre.
void glint(ArtPixels& p, float cx, float cy, float rx, float ry, float strength) {
    p.fill([=](float x, float y) { return ellipse(x, y, cx, cy, rx, ry); },
           [=](float x, float y) {
               // k is 0 at the centre and 1 on the outline. The alpha reaches zero exactly there,
               // so a glint has no visible edge.
               float k = std::hypot((x - cx) / rx, (y - cy) / ry);
               return grey(1.0f, strength * (1.0f - smoothstep(0.2f, 1.0f, k)));
           });
}

float rotatedEllipse(float x, float y, float cx, float cy, float rx, float ry, float angle) {
    // Turns the sample point back by the angle instead of turning the ellipse. The rx axis ends up
    // pointing along (cos, sin), which is clockwise on screen because y grows downwards.
    float dx = x - cx, dy = y - cy;
    float c = std::cos(angle), s = std::sin(angle);
    return ellipse(dx * c + dy * s, -dx * s + dy * c, 0.0f, 0.0f, rx, ry);
}

// Lighter at the top, darker at the bottom, for faces and panels.
auto verticalGradient(Color top, Color bottom, float y0, float y1) {
    // Captures by copy, since the returned function runs after the arguments are gone. y0 and y1
    // must differ, or the division fails.
    return [=](float, float y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

constexpr Color Steel{0.56f, 0.61f, 0.69f, 1.0f};
constexpr Color Ink{0.08f, 0.08f, 0.1f, 1.0f};

}  // namespace

namespace ArtProps {

// The tint multiplies it: full tint in the light, a deep shadow side down right.
void ball(ArtPixels& p) {
    constexpr float c = 40.0f, r = 38.0f;
    p.fill([](float x, float y) { return circle(x, y, c, c, r); },
           [](float x, float y) {
               float light = ballLight(x, y, c, c, r);
               // Stretches the contrast of ballLight: 0.81 and above becomes full white, so the
               // centre's 0.85 is clamped, while the darkest rim value of 0.39 becomes about 0.48.
               return grey(std::clamp(0.2f + 1.25f * (light - 0.45f) + 0.35f, 0.18f, 1.0f));
           });
}

// Uses the same centre as ball(), so the two pictures must stay the same size to line up. The
// lower crescent is a circle minus a smaller one shifted up and left; its light fades out where
// the offsets from the centre add up to 15 or less.
void ballShine(ArtPixels& p) {
    glint(p, 27.0f, 22.0f, 13.0f, 8.0f, 0.95f);
    glint(p, 23.0f, 20.0f, 4.5f, 3.0f, 1.0f);
    // Light thrown back from below, along the lower right rim.
    p.fill([](float x, float y) { return cut(circle(x, y, 40.0f, 40.0f, 35.5f), circle(x, y, 36.0f, 36.0f, 33.0f)); },
           [](float x, float y) { return grey(1.0f, 0.28f * smoothstep(0.3f, 1.0f, ((x - 40.0f) + (y - 40.0f)) / 50.0f)); });
}

void panda(ArtPixels& p) {
    constexpr float c = 40.0f, r = 38.0f;
    // The ears go first so that the face hides their inner parts.
    for (float ex : {17.0f, 63.0f}) p.fill([=](float x, float y) { return circle(x, y, ex, 17.0f, 11.0f); }, Ink);
    p.fill([](float x, float y) { return circle(x, y, c, c, r); },
           [](float x, float y) { return grey(0.25f + 0.75f * std::min(1.0f, ballLight(x, y, c, c, r) * 1.15f)); });
    // Draws one half of the face per pass, mirrored about x = 40. Within a pass the order is
    // patch, white of the eye, pupil; any other order would bury the smaller shapes.
    for (float side : {-1.0f, 1.0f}) {
        float ex = c + side * 12.5f;
        // The negative sign tilts the lower end of each patch outwards on both sides.
        p.fill([=](float x, float y) { return rotatedEllipse(x, y, ex, 41.0f, 7.5f, 10.5f, side * -0.55f); }, Ink);
        p.fill([=](float x, float y) { return circle(x, y, ex + side * 0.5f, 39.5f, 3.6f); }, grey(1.0f));
        p.fill([=](float x, float y) { return circle(x, y, ex + side * 1.0f, 40.2f, 2.0f); }, Ink);
        p.fill([=](float x, float y) { return circle(x, y, c + side * 21.0f, 54.0f, 5.0f); },
               Color{1.0f, 0.55f, 0.6f, 0.35f});
        // Half of the mouth: down from the middle to 59, then up again at the corner. The halves
        // meet at (40, 57.5), where the line below the nose also ends.
        p.fill([=](float x, float y) {
            return unite(capsule(x, y, c, 57.5f, c + side * 2.5f, 59.0f, 0.9f),
                         capsule(x, y, c + side * 2.5f, 59.0f, c + side * 5.0f, 57.5f, 0.9f));
        },
               Ink);
    }
    p.fill([](float x, float y) { return unite(ellipse(x, y, c, 52.0f, 4.5f, 3.0f), capsule(x, y, c, 53.0f, c, 57.5f, 0.9f)); },
           Ink);
    glint(p, 27.0f, 22.0f, 10.0f, 5.5f, 0.7f);
}

void bucket(ArtPixels& p, Color color) {
    constexpr float cx = 36.0f, top = 10.0f, bottom = 58.0f;
    // The sides taper from a half width of 33 at the top to 26 at the bottom.
    auto halfWidth = [](float y) { return 33.0f - 7.0f * (y - top) / (bottom - top); };
    p.fill([=](float x, float y) {
        // The sides slope by 7 in 48, so a horizontal gap is slightly longer than the true
        // distance; 0.99 is the cosine of that slope.
        float side = (std::abs(x - cx) - halfWidth(y)) * 0.99f;
        return std::max({side, top - y, y - bottom});
    },
           [=](float x, float) {
               // The light peaks at x = 28, left of the middle, at 1.1 times the colour. The clamp
               // stops the cosine from going negative; from x = 62 on the shade stays at 0.72.
               float u = (x - cx + 8.0f) / 34.0f;
               return shade(color, 0.72f + 0.38f * std::cos(std::clamp(u, -1.0f, 1.0f) * Pi * 0.5f));
           });
    p.fill([](float x, float y) { return roundBox(x, y, 25.0f, 34.0f, 3.0f, 19.0f, 3.0f); }, grey(1.0f, 0.28f));
    p.fill([](float x, float y) { return roundBox(x, y, cx, 47.0f, 30.0f, 1.5f, 1.5f); }, shade(color, 0.6f));
    p.fill([](float x, float y) { return roundBox(x, y, cx, top, 35.5f, 5.0f, 4.0f); },
           [=](float, float y) { return mix(mix(color, grey(1.0f), 0.45f), shade(color, 0.85f), (y - 5.0f) / 10.0f); });
    // The dark opening comes last because it lies over the rim.
    p.fill([](float x, float y) { return ellipse(x, y, cx, top - 0.5f, 31.0f, 2.6f); }, shade(color, 0.35f));
}

void wall(ArtPixels& p) {
    static constexpr Color edge{0.22f, 0.25f, 0.33f, 1.0f};
    static constexpr Color middle{0.62f, 0.67f, 0.78f, 1.0f};
    // Takes the height from the picture, in units, so the wall can be painted at different
    // lengths.
    float h = static_cast<float>(p.height()) / p.pixelsPerUnit();
    // The extra 1 pushes the outline a unit beyond the picture, which keeps the border pixels
    // fully covered instead of softened.
    p.fill([=](float x, float y) { return std::max({-x, x - 16.0f, -y, y - h}) - 1.0f; },
           [](float x, float) { return mix(middle, edge, std::abs(x - 7.0f) / 9.0f); });
    // Rivets sit at 16, 48, 80 and so on, each over a slightly larger shadow shifted down and
    // right. A height of 64 gets two, and spacing carries on evenly if copies of that height are
    // stacked.
    for (float ry = 16.0f; ry < h; ry += 32.0f) {
        p.fill([=](float x, float y) { return circle(x, y, 8.5f, ry + 0.8f, 2.6f); }, grey(0.12f, 0.6f));
        p.fill([=](float x, float y) { return circle(x, y, 8.0f, ry, 2.4f); },
               [=](float x, float y) { return grey(0.95f - 0.15f * std::hypot(x - 7.2f, y - ry + 0.8f)); });
    }
}

void deadline(ArtPixels& p) {
    constexpr float period = 30.0f;
    static constexpr Color red{0.95f, 0.12f, 0.12f, 1.0f};
    float w = static_cast<float>(p.width()) / p.pixelsPerUnit();
    p.fill([=](float x, float y) { return std::max({-x, x - w, std::abs(y - 6.0f) - 4.5f}); },
           [](float, float y) { return withAlpha(red, 0.3f * (1.0f - std::abs(y - 6.0f) / 5.0f)); });
    // fmod folds x into one 30 unit cell with a dash from 5 to 25. Half the gap lies at each end,
    // so a width that is a multiple of 30 joins up with itself.
    p.fill([](float x, float y) { return roundBox(std::fmod(x, period), y, period * 0.5f, 6.0f, 10.0f, 2.2f, 2.2f); },
           [](float, float y) { return mix(Color{1.0f, 0.55f, 0.5f, 1.0f}, red, (y - 4.0f) / 3.0f); });
}

void ceilingEdge(ArtPixels& p) {
    constexpr float period = 25.0f;
    constexpr Color lip{0.5f, 0.45f, 0.62f, 1.0f};
    constexpr Color under{0.16f, 0.14f, 0.22f, 1.0f};
    float w = static_cast<float>(p.width()) / p.pixelsPerUnit();
    p.fill([=](float x, float y) { return std::max({-x, x - w, -y, y - 14.0f}); }, verticalGradient(under, lip, 0.0f, 14.0f));
    // One rivet in the middle of each 25 unit cell; a width that is not a multiple of 25 cuts the
    // last cell short.
    p.fill([](float x, float y) { return circle(std::fmod(x, period), y, period * 0.5f, 7.0f, 2.4f); },
           [](float, float y) { return grey(0.85f - (y - 4.6f) * 0.08f); });
}

void gunBarrel(ArtPixels& p) {
    // A cylinder's shading across x, brightest at 16, left of the barrel's axis at 20. The hoops
    // and the muzzle reuse it darkened, so their highlights line up with the barrel's.
    auto metal = [](float x, float) { return shade(Steel, 0.55f + 0.6f * std::cos((x - 16.0f) / 14.0f * Pi * 0.5f)); };
    p.fill([](float x, float y) { return roundBox(x, y, 20.0f, 50.0f, 11.0f, 39.0f, 5.0f); }, metal);
    for (float by : {42.0f, 72.0f})
        p.fill([=](float x, float y) { return roundBox(x, y, 20.0f, by, 12.0f, 2.5f, 1.5f); },
               [=](float x, float y) { return shade(metal(x, y), 0.7f); });
    p.fill([](float x, float y) { return roundBox(x, y, 20.0f, 10.0f, 15.0f, 7.0f, 3.0f); },
           [=](float x, float y) { return shade(metal(x, y), 0.85f); });
    p.fill([](float x, float y) { return roundBox(x, y, 20.0f, 5.0f, 8.0f, 2.0f, 2.0f); }, Ink);
}

void gunBase(ArtPixels& p) {
    constexpr Color warm{0.9f, 0.48f, 0.16f, 1.0f};
    // The max cuts the disc at y = 46 and leaves the dome. The foot, painted later from y = 43,
    // covers the cut.
    p.fill([](float x, float y) { return std::max(circle(x, y, 48.0f, 46.0f, 34.0f), y - 46.0f); },
           [=](float x, float y) { return shade(warm, ballLight(x, y, 48.0f, 46.0f, 34.0f) * 1.1f); });
    p.fill([](float x, float y) { return circle(x, y, 48.0f, 22.0f, 9.0f); }, grey(0.15f));
    p.fill([](float x, float y) { return circle(x, y, 48.0f, 22.0f, 5.5f); }, grey(0.35f));
    p.fill([](float x, float y) { return roundBox(x, y, 48.0f, 53.0f, 45.0f, 10.0f, 6.0f); },
           verticalGradient({0.5f, 0.32f, 0.18f, 1.0f}, {0.28f, 0.17f, 0.1f, 1.0f}, 43.0f, 63.0f));
    glint(p, 36.0f, 26.0f, 10.0f, 6.0f, 0.5f);
}

void aimSegment(ArtPixels& p) {
    constexpr float c = 16.5f;
    // The faint strip runs the full 33 units of height, so it stays unbroken when the picture is
    // repeated lengthwise along the aiming line.
    p.fill([](float x, float y) { return std::max({std::abs(x - c) - 4.0f, -y, y - 33.0f}); }, grey(1.0f, 0.12f));
    p.fill([](float x, float y) { return circle(x, y, c, c, 6.5f); },
           [](float x, float y) { return grey(1.0f, 1.0f - smoothstep(2.5f, 6.5f, std::hypot(x - c, y - c))); });
}

void blast(ArtPixels& p) {
    constexpr float c = 64.0f;
    p.fill([](float x, float y) { return circle(x, y, c, c, 62.0f); },
           [](float x, float y) {
               // The glow falls off with the square: alpha is 0.55 at the centre, about 0.14
               // halfway and 0 at the edge.
               float k = std::hypot(x - c, y - c) / 62.0f;
               return Color{1.0f, 0.55f, 0.1f, 0.55f * (1.0f - k) * (1.0f - k)};
           });
    p.fill([](float x, float y) { return star(x, y, c, c, 60.0f, 26.0f, 12); },
           [](float x, float y) {
               float k = std::hypot(x - c, y - c) / 60.0f;
               // The inner blend reaches amber at k = 0.56, about where the outer one leaves zero;
               // the outer factor is 0.99 at the tips.
               return mix(mix(Color{1, 1, 0.75f, 1}, Color{1, 0.72f, 0.1f, 1}, k * 1.8f),
                          Color{1, 0.28f, 0.05f, 1}, (k - 0.55f) * 2.2f);
           });
    p.fill([](float x, float y) { return star(x, y, c, c, 36.0f, 17.0f, 8, 0.4f); }, Color{1.0f, 0.93f, 0.45f, 1.0f});
    p.fill([](float x, float y) { return circle(x, y, c, c, 13.0f); }, grey(1.0f));
}

void splash(ArtPixels& p) {
    constexpr float c = 48.0f;
    constexpr int drops = 9;
    p.fill([](float x, float y) { return star(x, y, c, c + 6.0f, 26.0f, 13.0f, 7, 0.3f); },
           [](float x, float y) {
               float k = std::hypot(x - c, y - c - 6.0f) / 26.0f;
               return mix(Color{1, 1, 1, 0.95f}, Color{0.78f, 0.88f, 1.0f, 0.8f}, k);
           });
    for (int i = 0; i < drops; ++i) {
        // Nine drops, 40 degrees apart. The same angle turns each drop, so its long axis points
        // away from the centre.
        float a = 2.0f * Pi * static_cast<float>(i) / drops;
        float r = 33.0f + 6.0f * hash(i, 1, 7);
        float dx = std::cos(a) * r, dy = std::sin(a) * r;
        float size = 3.5f + 2.5f * hash(i, 2, 7);
        p.fill([=](float x, float y) { return rotatedEllipse(x, y, c + dx, c + dy, size * 1.7f, size, a); },
               Color{0.9f, 0.95f, 1.0f, 0.9f});
    }
    glint(p, 42.0f, 44.0f, 8.0f, 5.0f, 0.8f);
}

void buttonLocked(ArtPixels& p) {
    p.fill([](float x, float y) { return roundBox(x, y, 48.0f, 48.0f, 45.0f, 45.0f, 18.0f); }, grey(0.28f));
    p.fill([](float x, float y) { return roundBox(x, y, 48.0f, 47.0f, 41.0f, 41.0f, 15.0f); },
           verticalGradient(grey(0.62f), grey(0.42f), 6.0f, 88.0f));
    constexpr Color gold{0.95f, 0.76f, 0.22f, 1.0f};
    // The distance to a circle made absolute, less 3.6, gives a ring 7.2 thick. It is cut at y =
    // 46, and the lock's body, starting at 43, hides the ends.
    p.fill([](float x, float y) { return std::max(std::abs(circle(x, y, 48.0f, 42.0f, 12.5f)) - 3.6f, y - 46.0f); },
           grey(0.82f));
    p.fill([](float x, float y) { return roundBox(x, y, 48.0f, 58.0f, 19.0f, 15.0f, 4.0f); },
           [=](float, float y) { return shade(gold, 1.15f - (y - 43.0f) / 40.0f); });
    p.fill([](float x, float y) { return unite(circle(x, y, 48.0f, 55.0f, 3.8f), capsule(x, y, 48.0f, 55.0f, 48.0f, 64.0f, 1.7f)); },
           grey(0.18f));
}

void buttonUnlocked(ArtPixels& p) {
    // Reaches down to 94 while the face stops at 89, so a thicker strip shows below than above and
    // the button looks raised.
    p.fill([](float x, float y) { return roundBox(x, y, 48.0f, 49.0f, 45.0f, 45.0f, 18.0f); },
           Color{0.75f, 0.35f, 0.05f, 1.0f});
    p.fill([](float x, float y) { return roundBox(x, y, 48.0f, 47.0f, 42.0f, 42.0f, 16.0f); },
           verticalGradient({1.0f, 0.88f, 0.3f, 1.0f}, {1.0f, 0.55f, 0.1f, 1.0f}, 6.0f, 88.0f));
    glint(p, 48.0f, 24.0f, 32.0f, 13.0f, 0.45f);
}

void panel(ArtPixels& p) {
    p.fill([](float x, float y) { return roundBox(x, y, 160.0f, 120.0f, 158.0f, 118.0f, 24.0f); }, grey(0.78f, 0.96f));
    p.fill([](float x, float y) { return roundBox(x, y, 160.0f, 120.0f, 151.0f, 111.0f, 18.0f); },
           verticalGradient(grey(1.0f, 0.95f), grey(0.9f, 0.95f), 9.0f, 231.0f));
}

void button(ArtPixels& p) {
    p.fill([](float x, float y) { return roundBox(x, y, 100.0f, 35.0f, 98.0f, 28.0f, 28.0f); }, grey(0.55f));
    // The corner radius equals the half height, which makes the ends full half circles. The darker
    // copy lies 5 units lower.
    p.fill([](float x, float y) { return roundBox(x, y, 100.0f, 30.0f, 98.0f, 28.0f, 28.0f); },
           verticalGradient(grey(1.0f), grey(0.8f), 2.0f, 58.0f));
    glint(p, 100.0f, 16.0f, 80.0f, 9.0f, 0.5f);
}

void focusFrame(ArtPixels& p) {
    // Only a band 3 units either side of the outline is filled; the middle stays clear so the
    // button shows through.
    p.fill([](float x, float y) { return std::abs(roundBox(x, y, 100.0f, 32.0f, 96.0f, 28.0f, 24.0f)) - 3.0f; },
           grey(1.0f));
}

void white(ArtPixels& p) {
    // A constant negative distance counts as inside everywhere, so the whole picture is filled.
    p.fill([](float, float) { return -1.0f; }, grey(1.0f));
}

}  // namespace ArtProps
