#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Color.h"

// The pixels of one picture while our painters draw it. Painters work in the picture's
// natural units (y down, like image rows); the buffer holds `pixelsPerUnit` pixels per
// unit so that pictures stay sharp when a big window scales the screen up.
class ArtPixels {
public:
    // Signed distance to a shape's edge in natural units: negative inside.
    using Shape = std::function<float(float x, float y)>;
    // The colour at a point of natural units.
    using Shader = std::function<Color(float x, float y)>;

    ArtPixels(float naturalWidth, float naturalHeight, float pixelsPerUnit);

    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Rows of natural units, top to bottom, outside which a shape covers nothing.
    struct Band {
        float top;
        float bottom;
    };
    // Blends the shader's colour over the pixels the shape covers, with an antialiased edge.
    void fill(const Shape& shape, const Shader& shader);
    // The same, looking only at the band's rows (a small shape on a big picture).
    void fill(const Shape& shape, const Shader& shader, Band band);
    void fill(const Shape& shape, Color color);
    Color at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // A white ring `thickness` units wide just inside the edge of everything painted: the
    // outline drawn over a picture and tinted with the outline colour.
    ArtPixels edgeRing(float thickness) const;

    // Bytes R, G, B, A per pixel, rows top to bottom.
    std::vector<std::uint8_t> rgba8() const;

private:
    void blend(std::size_t index, Color c, float coverage);

    int width_;
    int height_;
    float pixelsPerUnit_;
    std::vector<Color> pixels_;
};
