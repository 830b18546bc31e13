#include "platform/sdl/SpriteBake.h"

#include <algorithm>
#include <cmath>

namespace {
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// A picture's pixels in premultiplied alpha, read once per bake rather than once per sample.
struct Source {
    int width, height;
    std::vector<Premultiplied> pixels;

    explicit Source(const PictureImage& p) : width(p.width), height(p.height), pixels(p.rgba.size() / 4) {
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint8_t* c = &p.rgba[i * 4];
            float a = c[3] / 255.0f;
            pixels[i] = {c[0] / 255.0f * a, c[1] / 255.0f * a, c[2] / 255.0f * a, a};
        }
    }
    const Premultiplied& texel(int x, int y) const {
        return pixels[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
    }
};

// Where one sample falls along an axis, in source pixels (pixel centres at +0.5): the
// pixel before it and how far on towards the next.
struct Tap {
    int first;
    float along;
};

// The samples of every target pixel along an axis of `pixels` target pixels, `count` per
// pixel, `step` source pixels per target pixel: count taps for pixel 0, then pixel 1...
std::vector<Tap> taps(int pixels, int count, float step) {
    std::vector<Tap> out;
    out.reserve(static_cast<std::size_t>(pixels) * count);
    for (int x = 0; x < pixels; ++x)
        for (int i = 0; i < count; ++i) {
            float f = (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / count) * step - 0.5f;
            int first = static_cast<int>(std::floor(f));
            out.push_back({first, f - static_cast<float>(first)});
        }
    return out;
}

// Bilinear, between the four pixels around a sample.
Premultiplied sample(const Source& p, const Tap& across, const Tap& down) {
    float tx = across.along, ty = down.along;
    const Premultiplied* q[4] = {&p.texel(across.first, down.first), &p.texel(across.first + 1, down.first),
                                 &p.texel(across.first, down.first + 1), &p.texel(across.first + 1, down.first + 1)};
    float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    Premultiplied out;
    for (int i = 0; i < 4; ++i) {
        out.r += q[i]->r * w[i];
        out.g += q[i]->g * w[i];
        out.b += q[i]->b * w[i];
        out.a += q[i]->a * w[i];
    }
    return out;
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::vector<std::uint8_t> BakeSprite(const std::vector<SpriteLayer>& layers, int width, int height) {
    std::vector<Premultiplied> canvas(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height));
    for (const SpriteLayer& layer : layers) {
        if (!layer.pixels || width <= 0 || height <= 0) continue;
        if (layer.pixels->width <= 0 || layer.pixels->height <= 0) continue;
        const Source p(*layer.pixels);
        float stepX = static_cast<float>(p.width) / static_cast<float>(width);
        float stepY = static_cast<float>(p.height) / static_cast<float>(height);
        // Enough samples per pixel that every source pixel under it counts.
        int nx = std::max(1, static_cast<int>(std::ceil(stepX))), ny = std::max(1, static_cast<int>(std::ceil(stepY)));
        float share = 1.0f / static_cast<float>(nx * ny);
        const std::vector<Tap> across = taps(width, nx, stepX), down = taps(height, ny, stepY);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Premultiplied s;
                for (int j = 0; j < ny; ++j)
                    for (int i = 0; i < nx; ++i) {
                        Premultiplied t = sample(p, across[static_cast<std::size_t>(x) * nx + i],
                                                 down[static_cast<std::size_t>(y) * ny + j]);
                        s.r += t.r * share;
                        s.g += t.g * share;
                        s.b += t.b * share;
                        s.a += t.a * share;
                    }
                const float* k = layer.tint;
                s = {s.r * k[0] * k[3], s.g * k[1] * k[3], s.b * k[2] * k[3], s.a * k[3]};
                Premultiplied& d = canvas[static_cast<std::size_t>(y) * width + x];
                float keep = 1.0f - s.a;
                d = {s.r + d.r * keep, s.g + d.g * keep, s.b + d.b * keep, s.a + d.a * keep};
            }
    }
    std::vector<std::uint8_t> out;
    out.reserve(canvas.size() * 4);
    for (const Premultiplied& c : canvas) {
        // Clear pixels stay white, as painted pictures keep them, so filtering never darkens an edge.
        float inv = c.a > 0.0f ? 1.0f / c.a : 0.0f;
        out.push_back(c.a > 0.0f ? byte(c.r * inv) : 255);
        out.push_back(c.a > 0.0f ? byte(c.g * inv) : 255);
        out.push_back(c.a > 0.0f ? byte(c.b * inv) : 255);
        out.push_back(byte(c.a));
    }
    return out;
}
