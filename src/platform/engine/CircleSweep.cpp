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

// When the centre first comes within `margin` of the box from `lower` to `upper` along
// both axes.
std::optional<double> enterBox(const Segment& s, b2Vec2 lower, b2Vec2 upper, double margin) {
    double enter = 0.0;
    double leave = 1.0;
    const double starts[2] = {s.x, s.y};
    const double travels[2] = {s.dx, s.dy};
    const double lows[2] = {lower.x - margin, lower.y - margin};
    const double highs[2] = {upper.x + margin, upper.y + margin};
    for (int axis = 0; axis < 2; ++axis) {
        if (travels[axis] == 0.0) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) return std::nullopt;
            continue;
        }
        double near = (lows[axis] - starts[axis]) / travels[axis];
        double far = (highs[axis] - starts[axis]) / travels[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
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
    return enterBox(s, outline.bounds.lowerBound, outline.bounds.upperBound, beyondCore);
}
