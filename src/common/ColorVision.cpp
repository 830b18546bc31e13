/*
 * Both public functions first undo the sRGB transfer curve, because the matrices and the XYZ step
 * work on linear light. Simulate multiplies by the chosen matrix and encodes the result as sRGB
 * again; Distance goes on to Lab and measures a straight line there. No state is kept between
 * calls, so to compare a pair under a deficiency, simulate both colours and pass the results to
 * Distance.
 */
#include "common/ColorVision.h"

#include <algorithm>
#include <cmath>

namespace {
using Matrix = std::array<std::array<float, 3>, 3>;

constexpr Matrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// A row makes one output channel and sums to 1 within rounding, here and in the two below, so
// greys keep their colour.
constexpr Matrix Protan{{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f},
                         {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix Deutan{{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f},
                         {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix Tritan{{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f},
                         {0.004733f, 0.691367f, 0.303900f}}};

const Matrix& matrixOf(ColorVision::Deficiency d) {
    switch (d) {
        case ColorVision::Deficiency::Protanopia: return Protan;
        case ColorVision::Deficiency::Deuteranopia: return Deutan;
        case ColorVision::Deficiency::Tritanopia: return Tritan;
        case ColorVision::Deficiency::None: break;
    }
    return Identity;
}

float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float toSrgb(float c) {
    // Matrix entries below 0 or above 1 can push a channel out of range: pure blue under Protan
    // gives red -0.204868, cut to 0 here.
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

struct Lab {
    float l, a, b;
};

Lab toLab(Color c) {
    float r = toLinear(c.r), g = toLinear(c.g), b = toLinear(c.b);
    // sRGB to XYZ under D65, normalised by the white point.
    float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // The straight piece meets the cube root at 0.008856, where both give about 0.207. Its 16/116
    // offset makes black come out at l = 0.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}
}  // namespace

namespace ColorVision {

Color Simulate(Deficiency deficiency, Color color) {
    const Matrix& m = matrixOf(deficiency);
    std::array<float, 3> in{toLinear(color.r), toLinear(color.g), toLinear(color.b)};
    std::array<float, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return {toSrgb(out[0]), toSrgb(out[1]), toSrgb(out[2]), color.a};
}

float Distance(Color a, Color b) {
    Lab p = toLab(a), q = toLab(b);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

}  // namespace ColorVision
