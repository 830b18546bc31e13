#include "platform/engine/CircleSweep.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_shape.h>

namespace {
// In double, so rounding here stays far inside the slop of margin the reach keeps.
struct Segment {
    double x, y, dx, dy;
};

// When the centre first comes within `reach` of `centre`.
std::optional<double> enterDisc(const Segment& s, b2Vec2 centre, double reach) {
    const double fx = s.x - centre.x;
    const double fy = s.y - centre.y;
    const double outside = fx * fx + fy * fy - reach * reach;
    if (outside <= 0.0) return 0.0;
    const double approach = fx * s.dx + fy * s.dy;
    if (approach >= 0.0) return std::nullopt;  // starts outside and never comes nearer
    const double discriminant = approach * approach - (s.dx * s.dx + s.dy * s.dy) * outside;
    if (discriminant < 0.0) return std::nullopt;
    // The nearer root, in the form that does not cancel when it is close to 0.
    const double t = outside / (-approach + std::sqrt(discriminant));
    if (t > 1.0) return std::nullopt;
    return t;
}

}  // namespace

ShapeOutline ShapeOutline::Of(const b2Shape& shape, int child, const b2Transform& where) {
    ShapeOutline outline;
    shape.ComputeAABB(&outline.bounds, where, child);
    if (shape.GetType() == b2Shape::e_circle) {
        outline.disc = true;
        outline.centre = b2Mul(where, static_cast<const b2CircleShape&>(shape).m_p);
        outline.radius = shape.m_radius;
    }
    return outline;
}

std::optional<double> CircleSweep::earliestTouch(const ShapeOutline& outline) const {
    // b2TimeOfImpact meets two cores at their radii less about three linear slops (and an
    // overlap only once they are closer than that), so the slack beyond the radii is never
    // reached later than its touch.
    const Segment s{start.x, start.y, travel.x, travel.y};
    const double beyondCore = static_cast<double>(radius) + Slack;
    if (outline.disc) return enterDisc(s, outline.centre, beyondCore + outline.radius);
    const b2AABB& box = outline.bounds;
    std::optional<Span> over = across(box.lowerBound.x - beyondCore, box.lowerBound.y - beyondCore,
                                      box.upperBound.x + beyondCore, box.upperBound.y + beyondCore);
    if (!over) return std::nullopt;
    return over->from;
}

std::optional<CircleSweep::Span> CircleSweep::across(double lowX, double lowY, double highX, double highY) const {
    Span span{0.0, 1.0};
    const double starts[2] = {start.x, start.y};
    const double travels[2] = {travel.x, travel.y};
    const double lows[2] = {lowX, lowY};
    const double highs[2] = {highX, highY};
    for (int axis = 0; axis < 2; ++axis) {
        if (travels[axis] == 0.0) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) return std::nullopt;
            continue;
        }
        double near = (lows[axis] - starts[axis]) / travels[axis];
        double far = (highs[axis] - starts[axis]) / travels[axis];
        if (near > far) std::swap(near, far);
        span.from = std::max(span.from, near);
        span.to = std::min(span.to, far);
        if (span.from > span.to) return std::nullopt;
    }
    return span;
}
