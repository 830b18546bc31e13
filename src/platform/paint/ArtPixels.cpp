#include "platform/paint/ArtPixels.h"

#include <algorithm>
#include <cmath>

ArtPixels::ArtPixels(float naturalWidth, float naturalHeight, float pixelsPerUnit)
    : width_(std::max(1, static_cast<int>(std::lround(naturalWidth * pixelsPerUnit)))),
      height_(std::max(1, static_cast<int>(std::lround(naturalHeight * pixelsPerUnit)))),
      pixelsPerUnit_(pixelsPerUnit),
      // Clear pixels keep a white colour so that filtering at the edges does not darken them.
      pixels_(static_cast<std::size_t>(width_) * height_, Color{1, 1, 1, 0}) {}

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
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    // Rounds half away from zero as std::lround does: for a float from 0 to 255 the sum
    // is exact in double, so truncating it rounds the same, without a call per byte.
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5);
    };
    std::uint8_t* o = out.data();
    for (const Color& c : pixels_) {
        *o++ = byte(c.r);
        *o++ = byte(c.g);
        *o++ = byte(c.b);
        *o++ = byte(c.a);
    }
    return out;
}
