#pragma once
#include <optional>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

class b2Shape;

// What a sweep bounds a Box2D shape by: a disc for a circle, the shape's bounds (its skin
// radius included) for any other. `bounds` holds the disc's bounds too.
struct ShapeOutline {
    bool disc = false;
    b2Vec2 centre;
    float radius = 0.0f;
    b2AABB bounds;

    static ShapeOutline Of(const b2Shape& shape, int child, const b2Transform& where);
};

// A circle swept along a segment, in Box2D's metres: its centre runs from `start` to
// `start + travel` over the fractions 0 to 1. It bounds how early the circle can touch a
// shape from the shape's outline alone, so a cast can pass over shapes out of its reach and
// try the others nearest first; whether and when it touches is still Box2D's time of impact.
struct CircleSweep {
    // How far beyond the two radii the sweep still counts a shape as within reach: more
    // than b2TimeOfImpact's touching distance, which is the radii less about three slops.
    static constexpr double Slack = b2_linearSlop;

    b2Vec2 start;
    b2Vec2 travel;
    float radius = 0.0f;

    // The first fraction at which the centre comes within reach of the outline (the two
    // radii and the slack from the shape's core), so never later than the fraction
    // b2TimeOfImpact reports for a touch, and 0 where it reports an overlap; nothing when
    // the centre never comes that close.
    std::optional<double> earliestTouch(const ShapeOutline& outline) const;

    // The fractions over which the centre lies in the box from (lowX, lowY) to (highX,
    // highY); nothing when it never does.
    struct Span {
        double from;
        double to;
    };
    std::optional<Span> across(double lowX, double lowY, double highX, double highY) const;
};
