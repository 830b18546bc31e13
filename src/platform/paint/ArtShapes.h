#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/paint/ArtPixels.h"

// Distance functions and colour helpers our painters build pictures from. Distances are
// in natural units, negative inside; combining shapes is min (union) and max (cut).
namespace ArtShapes {

inline constexpr float Pi = 3.14159265358979f;

inline float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Close enough to a true distance for the antialiased edge of a moderately flat ellipse.
inline float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    return (k - 1.0f) * std::min(rx, ry);
}

// A box centred at (cx, cy) with half sizes hw, hh and corners rounded by `radius`.
inline float roundBox(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    float qx = std::abs(x - cx) - hw + radius;
    float qy = std::abs(y - cy) - hh + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A stroke of width 2r from a to b with round ends.
inline float capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0.0f ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - r;
}

// A star of `points` spikes between the inner and outer radius (approximate distance).
inline float star(float x, float y, float cx, float cy, float outer, float inner, int points, float turn = 0.0f) {
    float angle = std::atan2(y - cy, x - cx) + turn;
    float sector = 2.0f * Pi / static_cast<float>(points);
    float f = std::abs(std::fmod(angle + 8.0f * Pi, sector) / sector - 0.5f) * 2.0f;
    float edge = inner + (outer - inner) * f * f;
    return (std::hypot(x - cx, y - cy) - edge) * 0.8f;
}

inline float unite(float a, float b) { return std::min(a, b); }
inline float cut(float a, float b) { return std::max(a, -b); }

inline float smoothstep(float e0, float e1, float v) {
    float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

inline Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline Color shade(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

inline Color grey(float v, float a = 1.0f) { return {v, v, v, a}; }

// A repeatable pseudo-random number in 0..1 for an integer lattice point.
inline float hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Smooth one-dimensional noise that repeats every `period` lattice steps, so that a
// picture built on it joins up with itself when tiled sideways.
inline float periodicNoise(float x, int period, int seed) {
    float cell = std::floor(x);
    float t = x - cell;
    int i = static_cast<int>(cell);
    int a = ((i % period) + period) % period;
    int b = (a + 1) % period;
    float s = t * t * (3.0f - 2.0f * t);
    return hash(a, 0, seed) + (hash(b, 0, seed) - hash(a, 0, seed)) * s;
}

}  // namespace ArtShapes
