#pragma once
#include <optional>

#include <box2d/b2_math.h>

class b2Shape;

// A circle swept along a segment, in Box2D's metres: its centre runs from `start` to
// `start + travel` over the fractions 0 to 1. It bounds how early the circle can touch a
// shape from the shape's outline alone, so a cast can pass over shapes out of its reach and
// try the others nearest first; whether and when it touches is still Box2D's time of impact.
struct CircleSweep {
    b2Vec2 start;
    b2Vec2 travel;
    float radius = 0.0f;

    // The first fraction at which the centre comes within reach of `child` of `shape`
    // placed at `where` (the two radii and a linear slop from the shape's core, beyond the
    // distance at which b2TimeOfImpact reports a touch), so never later than the fraction
    // it reports for a touch, and 0 where it reports an overlap; nothing when the centre
    // never comes that close.
    std::optional<double> earliestTouch(const b2Shape& shape, int child, const b2Transform& where) const;
};
