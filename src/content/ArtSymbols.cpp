#include "content/ArtSymbols.h"

#include <cmath>
#include <initializer_list>

#include "platform/paint/ArtShapes.h"

using namespace ArtShapes;

namespace {
constexpr float C = ArtSymbols::Size * 0.5f;
// How far a symbol reaches from the centre: a little under half the ball's radius.
constexpr float Reach = 19.0f;
constexpr float Stroke = 4.5f;
constexpr Color Ink{1.0f, 1.0f, 1.0f, 1.0f};

// A regular polygon with `sides` corners at `reach`, the first corner pointing up.
float polygon(float x, float y, int sides, float reach) {
    float angle = std::atan2(x - C, -(y - C));
    float sector = 2.0f * Pi / static_cast<float>(sides);
    float local = std::fmod(angle + 9.0f * sector, sector) - sector * 0.5f;
    float apothem = reach * std::cos(Pi / static_cast<float>(sides));
    return std::hypot(x - C, y - C) * std::cos(local) - apothem;
}

// Strokes through the centre at the given turns (radians from straight up).
float spokes(float x, float y, std::initializer_list<float> turns) {
    float d = 1e9f;
    for (float t : turns) {
        float dx = std::sin(t) * Reach, dy = -std::cos(t) * Reach;
        d = unite(d, capsule(x, y, C - dx, C - dy, C + dx, C + dy, Stroke));
    }
    return d;
}
}  // namespace

namespace ArtSymbols {

void circle(ArtPixels& p) {
    p.fill([](float x, float y) { return ArtShapes::circle(x, y, C, C, Reach * 0.62f); }, Ink);
}

void triangle(ArtPixels& p) {
    // Its centre sits a little low so the shape looks centred.
    p.fill([](float x, float y) { return polygon(x, y - 3.0f, 3, Reach * 1.1f); }, Ink);
}

void square(ArtPixels& p) {
    p.fill([](float x, float y) { return roundBox(x, y, C, C, Reach * 0.8f, Reach * 0.8f, 0.5f); }, Ink);
}

void diamond(ArtPixels& p) {
    p.fill([](float x, float y) { return (std::abs(x - C) + std::abs(y - C) - Reach) * 0.7071f; }, Ink);
}

void star(ArtPixels& p) {
    p.fill([](float x, float y) { return ArtShapes::star(x, y, C, C, Reach * 1.1f, Reach * 0.45f, 5, Pi * 0.5f); },
           Ink);
}

void cross(ArtPixels& p) {
    p.fill([](float x, float y) { return spokes(x, y, {Pi * 0.25f, Pi * 0.75f}); }, Ink);
}

void ring(ArtPixels& p) {
    p.fill([](float x, float y) { return std::abs(ArtShapes::circle(x, y, C, C, Reach * 0.8f)) - Stroke * 0.8f; }, Ink);
}

void crescent(ArtPixels& p) {
    p.fill([](float x, float y) {
        return cut(ArtShapes::circle(x, y, C, C, Reach * 0.85f), ArtShapes::circle(x, y, C + Reach * 0.5f, C - Reach * 0.25f, Reach * 0.7f));
    },
           Ink);
}

void snowflake(ArtPixels& p) {
    p.fill([](float x, float y) { return spokes(x, y, {0.0f, Pi / 3.0f, Pi * 2.0f / 3.0f}); }, Ink);
}

}  // namespace ArtSymbols
