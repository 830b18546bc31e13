/*
 * Resamples each layer to the target size and blends it over those before it on a floating-point
 * canvas, then converts the canvas to bytes. Colours stay premultiplied by alpha from the first
 * read to the last step, where they are divided out again, so transparent source pixels add no
 * colour to their neighbours.
 */
#include "platform/sdl/SpriteBake.h"

#include <algorithm>
#include <cmath>

namespace {
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// Coordinates outside the picture are clamped to its nearest edge pixel, so sampling may reach
// past the border. The picture must have at least one pixel.
Premultiplied texel(const PictureImage& p, int x, int y) {
    const std::uint8_t* c =
        &p.rgba[(static_cast<std::size_t>(std::clamp(y, 0, p.height - 1)) * p.width + std::clamp(x, 0, p.width - 1)) * 4];
    float a = c[3] / 255.0f;
    return {c[0] / 255.0f * a, c[1] / 255.0f * a, c[2] / 255.0f * a, a};
}

// Bilinear, at a point in source pixels (pixel centres at +0.5).
Premultiplied sample(const PictureImage& p, float x, float y) {
    // At x = 2.25, fx is 1.75, so x0 is 1 and tx is 0.75: pixel 1 counts a quarter and pixel 2
    // three quarters. floor, not a plain cast, keeps tx within 0 to 1 when fx is negative near the
    // left edge.
    float fx = x - 0.5f, fy = y - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Premultiplied q[4] = {texel(p, x0, y0), texel(p, x0 + 1, y0), texel(p, x0, y0 + 1), texel(p, x0 + 1, y0 + 1)};
    float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    Premultiplied out;
    for (int i = 0; i < 4; ++i) {
        out.r += q[i].r * w[i];
        out.g += q[i].g * w[i];
        out.b += q[i].b * w[i];
        out.a += q[i].a * w[i];
    }
    return out;
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::vector<std::uint8_t> BakeSprite(const std::vector<SpriteLayer>& layers, int width, int height) {
    // A width or height of zero or less gives an empty canvas, and so an empty result.
    std::vector<Premultiplied> canvas(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height));
    for (const SpriteLayer& layer : layers) {
        if (!layer.pixels || width <= 0 || height <= 0) continue;
        const PictureImage& p = *layer.pixels;
        if (p.width <= 0 || p.height <= 0) continue;
        // Source pixels per target pixel. A picture 100 wide drawn 40 wide has a step of 2.5 and
        // takes 3 samples across; an enlarged one takes 1.
        float stepX = static_cast<float>(p.width) / static_cast<float>(width);
        float stepY = static_cast<float>(p.height) / static_cast<float>(height);
        // Enough samples per pixel that every source pixel under it counts.
        int nx = std::max(1, static_cast<int>(std::ceil(stepX))), ny = std::max(1, static_cast<int>(std::ceil(stepY)));
        float share = 1.0f / static_cast<float>(nx * ny);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Premultiplied s;
                for (int j = 0; j < ny; ++j)
                    for (int i = 0; i < nx; ++i) {
                        Premultiplied t = sample(p, (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / nx) * stepX,
                                                 (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / ny) * stepY);
                        s.r += t.r * share;
                        s.g += t.g * share;
                        s.b += t.b * share;
                        s.a += t.a * share;
                    }
                const float* k = layer.tint;
                // The colour is premultiplied, so the tint's alpha must scale red, green and blue
                // as well as alpha.
                s = {s.r * k[0] * k[3], s.g * k[1] * k[3], s.b * k[2] * k[3], s.a * k[3]};
                Premultiplied& d = canvas[static_cast<std::size_t>(y) * width + x];
                // What lies below shows through by the remaining share: half-opaque white over
                // opaque black gives 0.5 grey with alpha 0.5 + 1 * 0.5 = 1.
                float keep = 1.0f - s.a;
                d = {s.r + d.r * keep, s.g + d.g * keep, s.b + d.b * keep, s.a + d.a * keep};
            }
    }
    std::vector<std::uint8_t> out;
    out.reserve(canvas.size() * 4);
    for (const Premultiplied& c : canvas) {
        // Clear pixels stay white, as painted pictures keep them, so filtering never darkens an edge.
        float inv = c.a > 0.0f ? 1.0f / c.a : 0.0f;
        // Dividing by alpha restores the straight colour: 0.25 at alpha 0.5 becomes 0.5, stored as
        // 128.
        out.push_back(c.a > 0.0f ? byte(c.r * inv) : 255);
        out.push_back(c.a > 0.0f ? byte(c.g * inv) : 255);
        out.push_back(c.a > 0.0f ? byte(c.b * inv) : 255);
        out.push_back(byte(c.a));
    }
    return out;
}
