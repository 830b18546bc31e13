#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_time_of_impact.h>

#include "platform/engine/CircleSweep.h"

namespace {
// Box2D's own time of impact of the swept circle with a still shape: the touch a cast must
// never be told to skip.
b2TOIOutput timeOfImpact(const CircleSweep& sweep, const b2Shape& shape, const b2Transform& where) {
    b2CircleShape circle;
    circle.m_radius = sweep.radius;
    b2TOIInput input;
    input.proxyA.Set(&shape, 0);
    input.proxyB.Set(&circle, 0);
    input.sweepA.localCenter.SetZero();
    input.sweepA.c0 = input.sweepA.c = where.p;
    input.sweepA.a0 = input.sweepA.a = where.q.GetAngle();
    input.sweepA.alpha0 = 0.0f;
    input.sweepB.localCenter.SetZero();
    input.sweepB.c0 = sweep.start;
    input.sweepB.c = sweep.start + sweep.travel;
    input.sweepB.a0 = input.sweepB.a = input.sweepB.alpha0 = 0.0f;
    input.tMax = 1.0f;
    b2TOIOutput output;
    b2TimeOfImpact(&output, &input);
    return output;
}
}  // namespace

// The bound lets a cast skip a shape or try it later; it is only sound if it is never later
// than the touch Box2D finds, for every kind of shape a collider makes, turned or not,
// grazed, hit head on, missed and already overlapped. Sweeps that reach a shape must also
// be bounded near the touch, or the bound would skip nothing.
TEST(CircleSweepBound, IsNeverLaterThanBox2DsTouchAndClosesOnIt) {
    b2CircleShape ball;
    ball.m_radius = 0.33f;
    b2PolygonShape box;
    box.SetAsBox(2.0f, 0.25f);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(-1.5f, 0.0f), b2Vec2(1.0f, 0.5f));
    const b2Shape* shapes[] = {&ball, &box, &edge};

    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-3.0f, 3.0f);
    std::uniform_real_distribution<float> turn(-3.14159f, 3.14159f);
    std::uniform_real_distribution<float> size(0.05f, 0.5f);
    int touched = 0, overlapped = 0, missed = 0;
    for (int i = 0; i < 6000; ++i) {
        const b2Shape& shape = *shapes[i % 3];
        b2Transform where(b2Vec2(place(random) * 0.3f, place(random) * 0.3f), b2Rot(turn(random)));
        CircleSweep sweep{b2Vec2(place(random), place(random)), b2Vec2(place(random), place(random)), size(random)};
        // Every fourth sweep aims straight at the shape, so head-on and grazing touches come up often.
        if (i % 4 == 0) sweep.travel = 1.6f * (where.p - sweep.start) + 0.1f * b2Vec2(place(random), place(random));
        const b2TOIOutput toi = timeOfImpact(sweep, shape, where);
        const std::optional<double> bound = sweep.earliestTouch(ShapeOutline::Of(shape, 0, where));
        const std::string what = "case " + std::to_string(i) + ", shape " + std::to_string(i % 3);
        if (toi.state == b2TOIOutput::e_touching) {
            ++touched;
            ASSERT_TRUE(bound) << what << " touched at " << toi.t;
            EXPECT_LE(*bound, toi.t) << what;
            // Within a few slops of travel of the touch for a disc; a box's corners may be far.
            if (i % 3 == 0) {
                EXPECT_LE((toi.t - *bound) * sweep.travel.Length(), sweep.radius + ball.m_radius) << what;
            }
        } else if (toi.state == b2TOIOutput::e_overlapped) {
            ++overlapped;
            ASSERT_TRUE(bound) << what;
            EXPECT_EQ(*bound, 0.0) << what;
        } else if (!bound) {
            ++missed;
        }
    }
    // The table reaches every outcome, so the bound was held to each.
    EXPECT_GT(touched, 1000);
    EXPECT_GT(overlapped, 100);
    EXPECT_GT(missed, 500);
}

// Out of reach means out of reach: a sweep that passes a ball with room to spare, one that
// stops short, one that starts past it and one that does not move get no bound; a sweep
// starting within reach gets 0.
TEST(CircleSweepBound, TellsWhatCannotBeReached) {
    b2CircleShape ball;
    ball.m_radius = 0.5f;
    const ShapeOutline outline = ShapeOutline::Of(ball, 0, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)));
    struct Case {
        const char* name;
        CircleSweep sweep;
        std::optional<double> bound;
    };
    const Case cases[] = {
        {"passes beside", {b2Vec2(-5.0f, 0.9f), b2Vec2(10.0f, 0.0f), 0.3f}, std::nullopt},
        {"stops short", {b2Vec2(-5.0f, 0.0f), b2Vec2(4.0f, 0.0f), 0.3f}, std::nullopt},
        {"starts past it", {b2Vec2(2.0f, 0.0f), b2Vec2(4.0f, 0.0f), 0.3f}, std::nullopt},
        {"does not move", {b2Vec2(2.0f, 0.0f), b2Vec2(0.0f, 0.0f), 0.3f}, std::nullopt},
        {"starts within reach", {b2Vec2(0.8f, 0.0f), b2Vec2(4.0f, 0.0f), 0.3f}, 0.0},
        {"head on", {b2Vec2(-5.0f, 0.0f), b2Vec2(10.0f, 0.0f), 0.3f}, (5.0 - 0.8 - b2_linearSlop) / 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> bound = c.sweep.earliestTouch(outline);
        ASSERT_EQ(bound.has_value(), c.bound.has_value());
        if (bound) {
            EXPECT_NEAR(*bound, *c.bound, 1e-6);
        }
    }
}
