#include "platform/paint/ArtPixels.h"

#include <algorithm>
#include <cmath>

ArtPixels::ArtPixels(float naturalWidth, float naturalHeight, float pixelsPerUnit)
    : width_(std::max(1, static_cast<int>(std::lround(naturalWidth * pixelsPerUnit)))),
      height_(std::max(1, static_cast<int>(std::lround(naturalHeight * pixelsPerUnit)))),
      pixelsPerUnit_(pixelsPerUnit),
      // Clear pixels keep a white colour so that filtering at the edges does not darken them.
      pixels_(static_cast<std::size_t>(width_) * height_, Color{1, 1, 1, 0}) {}

void ArtPixels::blend(std::size_t index, Color c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    Color& d = pixels_[index];
    float outA = a + d.a * (1.0f - a);
    float keep = d.a * (1.0f - a);
    d.r = (c.r * a + d.r * keep) / outA;
    d.g = (c.g * a + d.g * keep) / outA;
    d.b = (c.b * a + d.b * keep) / outA;
    d.a = outA;
}

void ArtPixels::fill(const Shape& shape, const Shader& shader) {
    fill(shape, shader, Band{0.0f, static_cast<float>(height_) / pixelsPerUnit_});
}

void ArtPixels::fill(const Shape& shape, const Shader& shader, Band band) {
    const float unitsPerPixel = 1.0f / pixelsPerUnit_;
    // A pixel's edge coverage reaches half a pixel beyond the shape: one more row each side.
    int first = std::max(0, static_cast<int>(std::floor(band.top * pixelsPerUnit_)) - 1);
    int last = std::min(height_, static_cast<int>(std::ceil(band.bottom * pixelsPerUnit_)) + 1);
    for (int py = first; py < last; ++py) {
        float y = (static_cast<float>(py) + 0.5f) * unitsPerPixel;
        for (int px = 0; px < width_; ++px) {
            float x = (static_cast<float>(px) + 0.5f) * unitsPerPixel;
            float coverage = std::clamp(0.5f - shape(x, y) * pixelsPerUnit_, 0.0f, 1.0f);
            if (coverage > 0.0f) blend(static_cast<std::size_t>(py) * width_ + px, shader(x, y), coverage);
        }
    }
}

void ArtPixels::fill(const Shape& shape, Color color) {
    fill(shape, [color](float, float) { return color; });
}

ArtPixels ArtPixels::edgeRing(float thickness) const {
    // The inside shrunk by `thickness` (a separable minimum filter on alpha); the ring is
    // what the shrinking took away.
    int radius = std::max(1, static_cast<int>(std::lround(thickness * pixelsPerUnit_)));
    std::vector<float> rows(pixels_.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float m = 1.0f;
            for (int k = x - radius; k <= x + radius; ++k)
                m = std::min(m, (k < 0 || k >= width_) ? 0.0f : at(k, y).a);
            rows[static_cast<std::size_t>(y) * width_ + x] = m;
        }
    ArtPixels ring(static_cast<float>(width_) / pixelsPerUnit_, static_cast<float>(height_) / pixelsPerUnit_,
                   pixelsPerUnit_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float m = 1.0f;
            for (int k = y - radius; k <= y + radius; ++k)
                m = std::min(m, (k < 0 || k >= height_) ? 0.0f : rows[static_cast<std::size_t>(k) * width_ + x]);
            std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            ring.pixels_[i].a = std::clamp(pixels_[i].a - m, 0.0f, 1.0f);
        }
    return ring;
}

std::vector<std::uint8_t> ArtPixels::rgba8() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Color& c : pixels_) {
        out.push_back(byte(c.r));
        out.push_back(byte(c.g));
        out.push_back(byte(c.b));
        out.push_back(byte(c.a));
    }
    return out;
}
