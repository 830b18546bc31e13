#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/base/Color.h"

// The pixels of one picture while our painters draw it. Painters work in the picture's
// natural units (y down, like image rows); the buffer holds `pixelsPerUnit` pixels per
// unit so that pictures stay sharp when a big window scales the screen up.
//
// A fill takes a shape, the signed distance to its edge in natural units (negative
// inside), and a paint: one colour, or a shader giving the colour at a point of natural
// units. Both are called once per pixel looked at, so they are taken as they are (any
// callable) and inlined, not wrapped.
class ArtPixels {
public:
    ArtPixels(float naturalWidth, float naturalHeight, float pixelsPerUnit);

    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Rows of natural units, top to bottom, outside which a shape covers nothing.
    struct Band {
        float top;
        float bottom;
    };
    // A rectangle of natural units outside which a shape covers nothing. A shape that
    // reaches outside its box is cut off at it (a pixel's edge coverage reaches half a
    // pixel past a shape; the box is looked at one pixel wider on every side for that).
    struct Box {
        float left;
        float top;
        float right;
        float bottom;
    };

    // Blends the paint over the pixels the shape covers, with an antialiased edge,
    // looking at the whole picture, only at the band's rows, or only inside the box (a
    // small shape on a big picture).
    template <class ShapeFn, class Paint>
    void fill(const ShapeFn& shape, const Paint& paint) {
        fill(shape, paint, Box{0.0f, 0.0f, naturalWidth(), naturalHeight()});
    }
    template <class ShapeFn, class Paint>
    void fill(const ShapeFn& shape, const Paint& paint, Band band) {
        fill(shape, paint, Box{0.0f, band.top, naturalWidth(), band.bottom});
    }
    template <class ShapeFn, class Paint>
    void fill(const ShapeFn& shape, const Paint& paint, Box box);

    // A function of x worked out once per column, at the x a fill passes for that column:
    // a shape or shader that asks for it on every row reads the same values from here.
    // Only a fill's x may look it up.
    class Columns {
    public:
        float operator()(float x) const { return values_[static_cast<std::size_t>(x * pixelsPerUnit_)]; }

    private:
        friend class ArtPixels;
        std::vector<float> values_;
        float pixelsPerUnit_ = 1.0f;
    };
    template <class Fn>
    Columns columns(const Fn& fn) const {
        Columns table;
        table.pixelsPerUnit_ = pixelsPerUnit_;
        table.values_.reserve(static_cast<std::size_t>(width_));
        for (int px = 0; px < width_; ++px) table.values_.push_back(fn(centre(px)));
        return table;
    }

    Color at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // A white ring `thickness` units wide just inside the edge of everything painted: the
    // outline drawn over a picture and tinted with the outline colour.
    ArtPixels edgeRing(float thickness) const;

    // Bytes R, G, B, A per pixel, rows top to bottom.
    std::vector<std::uint8_t> rgba8() const;

private:
    // The natural units at the middle of pixel column or row `p`: where fills look.
    float centre(int p) const { return (static_cast<float>(p) + 0.5f) * (1.0f / pixelsPerUnit_); }
    float naturalWidth() const { return static_cast<float>(width_) / pixelsPerUnit_; }
    float naturalHeight() const { return static_cast<float>(height_) / pixelsPerUnit_; }
    // The first and one past the last pixel of a span of natural units, one pixel wider
    // each side and within 0..size.
    std::pair<int, int> pixelSpan(float from, float to, int size) const {
        return {std::max(0, static_cast<int>(std::floor(from * pixelsPerUnit_)) - 1),
                std::min(size, static_cast<int>(std::ceil(to * pixelsPerUnit_)) + 1)};
    }
    void blend(std::size_t index, Color c, float coverage) {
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

    int width_;
    int height_;
    float pixelsPerUnit_;
    std::vector<Color> pixels_;
};

template <class ShapeFn, class Paint>
void ArtPixels::fill(const ShapeFn& shape, const Paint& paint, Box box) {
    auto [firstRow, endRow] = pixelSpan(box.top, box.bottom, height_);
    auto [firstColumn, endColumn] = pixelSpan(box.left, box.right, width_);
    for (int py = firstRow; py < endRow; ++py) {
        float y = centre(py);
        std::size_t row = static_cast<std::size_t>(py) * width_;
        for (int px = firstColumn; px < endColumn; ++px) {
            float x = centre(px);
            float coverage = std::clamp(0.5f - shape(x, y) * pixelsPerUnit_, 0.0f, 1.0f);
            if (!(coverage > 0.0f)) continue;
            if constexpr (std::is_same_v<Paint, Color>)
                blend(row + px, paint, coverage);
            else
                blend(row + px, paint(x, y), coverage);
        }
    }
}
