/*
 * Exercises the engine's physics on top of Box2D: motion, contacts and triggers, ray and circle
 * casts, and what is left after objects are destroyed. Most tests place balls and sensor boxes
 * through the PhysicsWorld fixture, advance fixed steps with steps() and count the events that
 * come back. Whole frames are run where the engine itself has to act, to deliver trigger calls to
 * a Behaviour or to carry out a pending destroy. Events report the beginning of a meeting, so an
 * overlap that lasts is counted once however many steps follow.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RigidBody.h"
#include "platform/engine/StillCasts.h"
#include "platform/engine/EngineDriver.h"

namespace {
constexpr float Step = 0.02f;
constexpr float BallRadius = 17.0f;

// Supplies an engine with gravity switched off, so bodies move only when a test makes them. The
// constructor's body may use the engine although it is declared last, because members are built
// before that body runs.
class PhysicsWorld : public ::testing::Test {
protected:
    PhysicsWorld() { physics().setGravity({0.0f, 0.0f}); }

    Physics& physics() { return engine.physics(); }

    // The place is given in world coordinates and set after parenting, so under a moved or scaled
    // parent the local position is worked out from it. Under a parent of scale 2 at the origin, a
    // ball placed at y = 100 has local y = 50.
    GameObject& ball(const std::string& name, Vec2 at, BodyType type, int layer = 0, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        o.setPosition(Vec3{at});
        o.setLayer(layer);
        o.addComponent<Collider>().setCircle(BallRadius);
        o.addComponent<RigidBody>().setType(type);
        return o;
    }

    // The gravity scale of zero keeps a dynamic sensor in place even in a test that turns gravity
    // on.
    GameObject& sensorBox(const std::string& name, Vec2 at, Vec2 size, BodyType type) {
        GameObject& o = engine.createObject(name);
        o.setPosition(Vec3{at});
        auto& collider = o.addComponent<Collider>();
        collider.setBox(size);
        collider.setTrigger(true);
        auto& body = o.addComponent<RigidBody>();
        body.setType(type);
        body.setGravityScale(0.0f);
        return o;
    }

    // Joins the events of several steps into one list in the order they happened. It steps the
    // physics alone, without running frames, so a destroy asked for beforehand needs a runFrame
    // first.
    std::vector<PhysicsEvent> steps(int count) {
        std::vector<PhysicsEvent> all;
        for (int i = 0; i < count; ++i)
            for (PhysicsEvent& e : EngineDriver::stepPhysics(physics(), Step)) all.push_back(std::move(e));
        return all;
    }

    // Compares both ways round, so a test need not depend on which object of a pair is reported as
    // a.
    static bool joins(const PhysicsEvent& e, const GameObject& x, const GameObject& y) {
        return (e.a.get() == &x && e.b.get() == &y) || (e.a.get() == &y && e.b.get() == &x);
    }

    Engine engine{EngineOptions::Headless()};
};

// Counts what the engine delivers; at its first entry it moves to `newLayer` and switches
// its collider off and on, the way a ball leaving the board does inside a contact call.
class EntryRecorder : public Behaviour {
public:
    explicit EntryRecorder(int newLayer) : newLayer_(newLayer) {}
    void onTriggerEnter(GameObject&) override {
        // Later entries are counted but change nothing. Without this return every new entry would
        // switch the collider off and on again and so ask for yet another one.
        if (++entries > 1) return;
        gameObject().setLayer(newLayer_);
        auto& collider = *gameObject().getComponent<Collider>();
        // Off and on again drops the overlap and has it judged afresh on the new layer, so a
        // second entry comes only if that layer still meets the sensor's.
        collider.setEnabled(false);
        collider.setEnabled(true);
    }
    int entries = 0;

private:
    int newLayer_;
};

using PhysicsMotion = PhysicsWorld;
using PhysicsContacts = PhysicsWorld;
using PhysicsRayCast = PhysicsWorld;
using PhysicsLifetime = PhysicsWorld;

TEST_F(PhysicsMotion, DynamicBallFallsUnderItsGravityScale) {
    const float g = -10.0f;
    const int n = 50;
    const float t = n * Step;
    physics().setGravity({0.0f, g});
    for (float scale : {0.0f, 1.0f, 2.5f, 100.0f}) {
        SCOPED_TRACE("gravity scale " + std::to_string(scale));
        GameObject& o = ball("faller", {1000.0f * scale, 500.0f}, BodyType::Dynamic);
        o.getComponent<RigidBody>()->setGravityScale(scale);
        steps(n);
        // Fifty steps of 0.02 s make t one second, so a scale of 2.5 gives -10 * 2.5 * 1 = -25.
        float v = g * scale * t;
        EXPECT_NEAR(o.getComponent<RigidBody>()->velocity().y, v, 1e-3f * (1.0f + std::abs(v)));
        // Box2D integrates semi-implicitly: the fall runs ahead of g t^2 / 2 by one step's worth.
        float fallen = o.position().y - 500.0f;
        // With n steps the overshoot is one part in n, here 2 percent: at scale 2.5 the fall is
        // 12.75 instead of 12.5. The 3 percent tolerance leaves room for that.
        EXPECT_NEAR(fallen, 0.5f * g * scale * t * t, 0.03f * std::abs(0.5f * g * scale * t * t) + 1e-3f);
        EXPECT_FLOAT_EQ(o.position().x, 1000.0f * scale);
        engine.destroy(o);
        // A destroyed object goes away when a frame runs; a frame of zero length does this without
        // letting time pass.
        EngineDriver::runFrame(engine, 0.0);
    }
}

// A step reads no clock: the program's do-nothing timers stand in for Box2D's profiling
// ones. A Box2D whose calls bind inside itself would show the time its step took.
TEST(Box2DProfile, AStepSpendsNoTimeOnTimers) {
    b2World world(b2Vec2(0.0f, -10.0f));
    b2CircleShape circle;
    circle.m_radius = 0.3f;
    // Twenty columns 0.1 apart hold circles of radius 0.3, so neighbours overlap heavily and the
    // solver has real work in each step.
    for (int i = 0; i < 200; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(0.1f * static_cast<float>(i % 20), 0.5f * static_cast<float>(i / 20));
        world.CreateBody(&def)->CreateFixture(&circle, 1.0f);
    }
    float spent = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0f / 60.0f, 8, 3);
        const b2Profile& p = world.GetProfile();
        // Sums the profile over all sixty steps, so one timer that ran in one step is enough to
        // make the total differ from zero.
        spent += p.step + p.collide + p.solve + p.solveInit + p.solveVelocity + p.solvePosition + p.broadphase;
    }
    EXPECT_EQ(spent, 0.0f);
}

TEST_F(PhysicsMotion, ForceChangesSpeedByForceOverMassForOneStepOnly) {
    GameObject& o = ball("shot", {0.0f, 0.0f}, BodyType::Dynamic);
    auto& body = *o.getComponent<RigidBody>();
    body.setMass(2.0f);
    // One step adds force / mass * time: 1000 / 2 * 0.02 = 10 along x and -500 / 2 * 0.02 = -5
    // along y.
    body.addForce({1000.0f, -500.0f});
    steps(1);
    EXPECT_NEAR(body.velocity().x, 1000.0f / 2.0f * Step, 1e-3f);
    EXPECT_NEAR(body.velocity().y, -500.0f / 2.0f * Step, 1e-3f);
    // A force that lasted would add another 10 in each of these steps; the speed staying at 10
    // shows it was cleared after the first.
    steps(3);
    EXPECT_NEAR(body.velocity().x, 10.0f, 1e-3f);
    // All four steps count at full speed, because the velocity is updated before the position
    // within a step: 10 * 0.02 * 4 = 0.8.
    EXPECT_NEAR(o.position().x, 10.0f * Step * 4, 1e-3f);
}

TEST_F(PhysicsMotion, DynamicBodyFollowsGameMovesAndWritesBackUnderItsParent) {
    GameObject& root = engine.createObject("root");
    root.setPosition({100.0f, 50.0f, 0.0f});
    // The ball's world place equals the root's, so its local position starts at zero and the
    // step's 100 * 0.02 = 2 can be read off directly.
    GameObject& o = ball("flyer", {100.0f, 50.0f}, BodyType::Dynamic, 0, &root);
    o.getComponent<RigidBody>()->setVelocity({100.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(o.localPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(o.localPosition().y, 0.0f, 1e-3f);

    // A move by the game takes the body along and leaves its velocity alone, so the next step
    // starts from 400 and ends at 402.
    o.setPosition({400.0f, 400.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(o.position().x, 402.0f, 1e-3f);
    EXPECT_NEAR(o.position().y, 400.0f, 1e-3f);

    // Moving the parent down by 50 must reach the body too: y goes from 400 to 350, while the step
    // carries x on from 402 to 404.
    root.setPosition({100.0f, 0.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(o.position().x, 404.0f, 1e-3f);
    EXPECT_NEAR(o.position().y, 350.0f, 1e-3f);
    EXPECT_NEAR(o.getComponent<RigidBody>()->velocity().x, 100.0f, 1e-3f);
}

TEST_F(PhysicsContacts, FastShotMeetsOnlyTheFirstBallOfARow) {
    std::vector<GameObject*> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(&ball("row" + std::to_string(i), {200.0f, 300.0f + 2.0f * BallRadius * i}, BodyType::Static));
    GameObject& shot = ball("shot", {200.0f, 0.0f}, BodyType::Dynamic);
    auto& body = *shot.getComponent<RigidBody>();
    // At 3000 units a second the shot covers 60 in a step, nearly twice a ball's width of 34, so
    // checking only the places at the end of each step could miss the contact.
    body.setBullet(true);
    body.setVelocity({0.0f, 3000.0f});
    auto events = steps(30);
    // The balls of the row touch each other, so a shot that sank in or passed through would report
    // a second one.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].trigger);
    EXPECT_TRUE(joins(events[0], shot, *row[0]));
    // The point lies on the lower rim of the first ball, at 300 - 17 = 283, and not at either
    // centre.
    EXPECT_NEAR(events[0].point.y, 300.0f - BallRadius, 1.0f);
    EXPECT_LT(shot.position().y, 300.0f);
}

TEST_F(PhysicsContacts, SensorReportsTriggerEnterOnce) {
    GameObject& bucket = sensorBox("bucket", {0.0f, 0.0f}, {200.0f, 100.0f}, BodyType::Static);
    GameObject& faller = ball("faller", {0.0f, 100.0f}, BodyType::Dynamic);
    faller.getComponent<RigidBody>()->setVelocity({0.0f, -200.0f});
    // Sixty steps last 1.2 s and carry the ball 240 units, from 100 to about -140. That is right
    // through the bucket, whose lower edge is at -50, so the single event also shows that leaving
    // reports nothing.
    auto events = steps(60);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].trigger);
    EXPECT_TRUE(joins(events[0], bucket, faller));
    EXPECT_LT(faller.position().y, -100.0f) << "a trigger pushes nothing";
}

TEST_F(PhysicsContacts, OnlyPairsWithADynamicBodyMeet) {
    struct Case {
        BodyType sensor;
        BodyType other;
        bool meets;
    };
    // Box2D makes contacts only for pairs with at least one dynamic body, and a sensor is no
    // exception.
    const Case cases[] = {
        {BodyType::Dynamic, BodyType::Static, true},     {BodyType::Dynamic, BodyType::Kinematic, true},
        {BodyType::Dynamic, BodyType::Dynamic, true},    {BodyType::Kinematic, BodyType::Static, false},
        {BodyType::Kinematic, BodyType::Kinematic, false}, {BodyType::Static, BodyType::Static, false},
    };
    // Each case is set up 1000 units from the last one, since the earlier objects stay in the
    // world and must not meet the new ones.
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE("sensor type " + std::to_string(int(c.sensor)) + ", other " + std::to_string(int(c.other)));
        sensorBox("line", {x, 0.0f}, {100.0f, 10.0f}, c.sensor);
        GameObject& other = ball("other", {x, 0.0f}, c.other);
        other.getComponent<RigidBody>()->setGravityScale(0.0f);
        auto events = steps(3);
        EXPECT_EQ(events.size(), c.meets ? 1u : 0u);
        x += 1000.0f;
    }
}

TEST_F(PhysicsContacts, StaticBallUnderMovedParentMeetsDynamicSensorUntilItIsKinematic) {
    // The sensor is dynamic because the held ball is static, and two bodies that are not dynamic
    // would never meet.
    GameObject& deadline = sensorBox("deadline", {200.0f, 100.0f}, {400.0f, 4.0f}, BodyType::Dynamic);
    GameObject& board = engine.createObject("board");
    board.setPosition({0.0f, 300.0f, 0.0f});
    ball("held", {200.0f, 300.0f}, BodyType::Static, 0, &board);
    // Box2D lets a body that rests long enough fall asleep. The wait gives the sensor time for
    // that, so the next move also has to be noticed by a sleeping body.
    EXPECT_TRUE(steps(60).empty()) << "resting apart for over a second";

    // Moves only the parent. The ball's centre comes to y = 110 and its lower rim to 93, below the
    // sensor's upper edge at 102.
    board.setPosition({0.0f, 110.0f, 0.0f});
    auto events = steps(2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].trigger);

    deadline.getComponent<RigidBody>()->setType(BodyType::Kinematic);
    // The ball is first taken away and stepped there, so that bringing it back would be a new
    // meeting if the pair could still meet.
    board.setPosition({0.0f, 300.0f, 0.0f});
    steps(2);
    board.setPosition({0.0f, 100.0f, 0.0f});
    EXPECT_TRUE(steps(3).empty());
}

TEST_F(PhysicsContacts, LayerTableDecidesWhoMeets) {
    struct Case {
        int sensorLayer;
        int ballLayer;
        bool apart;
        bool meets;
    };
    // The barred pair is tried both ways round, as one setting covers both orders. The other rows
    // show that layers 3 and 5 still meet themselves, and that 5 still meets a layer not named in
    // the setting.
    const Case cases[] = {
        {3, 5, true, false},
        {5, 3, true, false},
        {3, 3, false, true},
        {5, 5, false, true},
        {4, 5, false, true},
    };
    physics().setLayersCollide(3, 5, false);
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE("layers " + std::to_string(c.sensorLayer) + " and " + std::to_string(c.ballLayer));
        EXPECT_EQ(physics().layersCollide(c.sensorLayer, c.ballLayer), !c.apart);
        GameObject& line = sensorBox("line", {x, 0.0f}, {100.0f, 10.0f}, BodyType::Dynamic);
        line.setLayer(c.sensorLayer);
        ball("ball", {x, 0.0f}, BodyType::Static, c.ballLayer);
        EXPECT_EQ(steps(3).size(), c.meets ? 1u : 0u);
        x += 1000.0f;
    }
}

TEST_F(PhysicsContacts, ReenteringAnOverlapReportsANewBegin) {
    // Set up for the end of the test. The sensor starts on layer 0, which meets the ball's layer
    // 1, so the first part is unaffected.
    physics().setLayersCollide(1, 2, false);
    GameObject& line = sensorBox("line", {0.0f, 0.0f}, {100.0f, 10.0f}, BodyType::Dynamic);
    GameObject& held = ball("held", {0.0f, 0.0f}, BodyType::Static, 1);
    ASSERT_EQ(steps(3).size(), 1u);
    auto& collider = *held.getComponent<Collider>();
    collider.setEnabled(false);
    EXPECT_TRUE(steps(2).empty()) << "switched off";
    collider.setEnabled(true);
    EXPECT_EQ(steps(3).size(), 1u) << "switched on again";
    // No step runs while the collider is off, so the gap is never simulated; the overlap must
    // still count as ended and begun anew.
    collider.setEnabled(false);
    collider.setEnabled(true);
    EXPECT_EQ(steps(3).size(), 1u) << "off and on within one step";

    line.setLayer(2);
    EXPECT_TRUE(steps(3).empty()) << "moved to a layer that does not meet";
    // Layer 1 is the ball's own layer, and only the pair 1 and 2 was barred.
    line.setLayer(1);
    EXPECT_EQ(steps(3).size(), 1u) << "back on a meeting layer";
}

TEST_F(PhysicsContacts, EngineDeliversEntriesAndARelayeredColliderIsJudgedAnew) {
    physics().setLayersCollide(0, 2, false);
    struct Case {
        int newLayer;
        int entries;
    };
    // Both objects start on layer 0 and meet once. On layer 1 the switched collider meets the
    // sensor again, which makes two entries; layer 2 is barred from layer 0, so the count stays at
    // one.
    const Case cases[] = {{1, 2}, {2, 1}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE("new layer " + std::to_string(c.newLayer));
        sensorBox("deadline", {x, 0.0f}, {100.0f, 10.0f}, BodyType::Dynamic);
        auto& recorder = ball("held", {x, 0.0f}, BodyType::Static).addComponent<EntryRecorder>(c.newLayer);
        // Whole frames are needed here because the engine calls onTriggerEnter. Twelve frames of
        // 1/60 s span 0.2 s, enough for several fixed steps, so an entry that repeated without end
        // would show in the count.
        for (int frame = 0; frame < 12; ++frame) EngineDriver::runFrame(engine, 1.0 / 60.0);
        EXPECT_EQ(recorder.entries, c.entries);
        x += 1000.0f;
    }
}

TEST_F(PhysicsRayCast, FindsTheClosestColliderOnTheAskedLayerOnly) {
    GameObject& near = ball("near", {0.0f, 100.0f}, BodyType::Static, 3);
    GameObject& far = ball("far", {0.0f, 200.0f}, BodyType::Static, 5);
    // Sits on the far ball's layer and in front of it, so the ray for layer 5 hits the far ball
    // only if rays pass through triggers.
    sensorBox("trigger", {0.0f, 150.0f}, {100.0f, 10.0f}, BodyType::Static).setLayer(5);
    struct Case {
        int layer;
        GameObject* hit;
        float distance;
    };
    const Case cases[] = {{3, &near, 100.0f - BallRadius}, {5, &far, 200.0f - BallRadius}, {7, nullptr, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer));
        // The direction has length 3 on purpose: distances must come out in world units, 83 for
        // the near ball, and not in multiples of the vector given.
        auto hit = physics().rayCast({0.0f, 0.0f}, {0.0f, 3.0f}, 10000.0f, c.layer);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->object, c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 0.01f);
        // The ray starts at the origin and runs straight up, so the y of the hit point equals the
        // distance.
        EXPECT_NEAR(hit->point.y, c.distance, 0.01f);
        EXPECT_NEAR(hit->normal.y, -1.0f, 1e-4f);
    }
    EXPECT_FALSE(physics().rayCast({0.0f, 0.0f}, {0.0f, 1.0f}, 50.0f, 3)) << "out of reach";
    EXPECT_FALSE(physics().rayCast({0.0f, 0.0f}, {0.0f, 0.0f}, 500.0f, 3)) << "no direction";
    // An inactive object must drop out of casts at once; no step or frame runs in between.
    far.setActive(false);
    EXPECT_FALSE(physics().rayCast({0.0f, 0.0f}, {0.0f, 1.0f}, 500.0f, 5)) << "inactive object";
}

// A swept circle meets a ball when the centres come two radii apart (Box2D's contact
// tolerance aside), passes balls it clears by a hair, skips what the caller rejects, and
// meets at once a ball it already overlaps.
TEST_F(PhysicsRayCast, ASweptCircleMeetsWhatItsWidthTouches) {
    constexpr float R = 10.0f;
    // The sweep runs along x = 0 and needs 17 + 10 = 27 units of room; this centre is 27.5 away
    // and is passed.
    GameObject& beside = ball("beside", {BallRadius + R + 0.5f, 100.0f}, BodyType::Static);
    // This centre is 23 to the left, so the circle's edge overlaps the ball by 4. They touch when
    // the sweep is sqrt(27 * 27 - 23 * 23), about 14, short of y = 200.
    GameObject& grazed = ball("grazed", {-(BallRadius + R - 4.0f), 200.0f}, BodyType::Static);
    // Lies squarely in the path and before the grazed ball, so it would be the hit if the caller's
    // test were ignored.
    ball("skipped", {0.0f, 150.0f}, BodyType::Static).setTag("Skipped");
    auto counts = [](const GameObject& o) { return !o.compareTag("Skipped"); };
    auto hit = physics().circleCast({0.0f, 0.0f}, {0.0f, 1.0f}, 1000.0f, R, counts);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &grazed);
    EXPECT_EQ(hit->centre.x, 0.0f);
    EXPECT_NEAR((hit->centre - grazed.position().xy()).length(), BallRadius + R, 1.0f);
    EXPECT_NEAR(hit->distance, hit->centre.y, 1e-3f);
    EXPECT_GT(hit->normal.x, 0.0f) << "pointing from the ball to the circle";
    EXPECT_FALSE(physics().circleCast({0.0f, 0.0f}, {0.0f, 1.0f}, 100.0f, R, counts)) << "out of reach";
    // Starts on the ball's own centre, so the two overlap before the sweep has moved at all.
    auto overlapping = physics().circleCast(beside.position().xy(), {1.0f, 0.0f}, 50.0f, R, counts);
    ASSERT_TRUE(overlapping);
    EXPECT_EQ(overlapping->object, &beside);
    EXPECT_EQ(overlapping->distance, 0.0f);
}

// Casts against a held-still scene walk an index of it; they must answer as Box2D's own
// world query does: the same collider, distance, point and normal for rays on each layer,
// and for swept circles the ball whose outline the sweep meets first, on a board with walls,
// a sensor and a ball the caller rejects, from inside and outside the board, along the axes
// and past its edge.
TEST_F(PhysicsRayCast, StillCastsAnswerAsTheWorldDoes) {
    constexpr float R = 15.0f;
    constexpr int Wall = 4;
    std::vector<GameObject*> balls;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 10; ++column) {
            if ((row * 7 + column * 3) % 5 == 0) continue;  // holes to shoot through
            // Odd rows are shifted by one radius and rows lie 1.8 radii apart, which gives a
            // packed board whose neighbours touch or nearly touch.
            const Vec2 at{column * 2.0f * BallRadius + (row % 2) * BallRadius, 300.0f + row * 1.8f * BallRadius};
            balls.push_back(&ball("ball", at, BodyType::Static));
        }
    balls.back()->setTag("Skipped");
    for (float x : {-60.0f, 400.0f}) {
        GameObject& wall = engine.createObject("wall");
        wall.setPosition(Vec3{Vec2{x, 300.0f}});
        wall.setLayer(Wall);
        wall.addComponent<Collider>().setBox({20.0f, 1200.0f});
    }
    sensorBox("sensor", {150.0f, 200.0f}, {300.0f, 20.0f}, BodyType::Static);
    auto counts = [](const GameObject& o) { return !o.compareTag("Skipped"); };
    // Made only after every ball, wall and sensor is in place and tagged, since it answers for the
    // scene as it is held still; nothing below moves an object.
    const StillCasts still(physics(), counts);

    // A fixed seed repeats the same casts on each run, so the cast number in a failure's trace
    // finds the same cast again.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(-100.0f, 450.0f), y(-100.0f, 700.0f), turn(-3.14159f, 3.14159f);
    int compared = 0, hits = 0;
    for (int i = 0; i < 1500; ++i) {
        // Braces fix the order of the two draws, x before y; as arguments of a plain call they
        // could be drawn in either order.
        const Vec2 origin{x(random), y(random)};
        const float angle = i % 10 == 0 ? 1.5707963f * static_cast<float>(i % 4) : turn(random);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        // Two casts in three are short, so hits that lie beyond the reach have to be turned down
        // as well.
        const float reach = i % 3 == 0 ? 10000.0f : 300.0f;
        SCOPED_TRACE("cast " + std::to_string(i));
        for (int layer : {0, Wall}) {
            std::optional<RayHit> expected = physics().rayCast(origin, direction, reach, layer);
            std::optional<RayHit> got = still.rayCast(origin, direction, reach, layer);
            ASSERT_EQ(got.has_value(), expected.has_value());
            if (!got) continue;
            EXPECT_EQ(got->object, expected->object);
            // Compared exactly, without a tolerance: the index has to give the very same numbers
            // as the world query.
            EXPECT_EQ(got->distance, expected->distance);
            EXPECT_EQ(got->point, expected->point);
            EXPECT_EQ(got->normal, expected->normal);
        }
        // The first ball the sweep meets, and the next. Box2D touches a little inside the
        // two radii, so sweeps that come that close to a ball, and near ties, are left out.
        constexpr float Touch = BallRadius + R - 0.75f;
        std::vector<std::pair<float, GameObject*>> meets;
        bool unclear = false;
        for (GameObject* b : balls) {
            if (!counts(*b)) continue;
            // Points from the ball's centre to the start of the sweep, so a negative along means
            // the ball lies ahead.
            const Vec2 f = origin - b->position().xy();
            const float along = f.x * direction.x + f.y * direction.y;
            // For a ball ahead this is its distance from the sweep's line; for one behind, the
            // start is already the closest point. The max keeps rounding from putting a tiny
            // negative number under the root.
            const float nearest = along < 0.0f ? std::sqrt(std::max(0.0f, f.x * f.x + f.y * f.y - along * along))
                                               : f.length();
            unclear = unclear || std::abs(nearest - Touch) < 1.0f || std::abs(f.length() - Touch) < 1.0f;
            // Negative or zero when the circle already touches the ball at the start, which counts
            // as a meeting at distance 0. Otherwise the first meeting is the smaller root of a
            // quadratic. For a ball 100 straight ahead, with Touch at 31.25, along is -100 and the
            // result is 100 - 31.25 = 68.75.
            const float apart = f.x * f.x + f.y * f.y - Touch * Touch;
            if (apart <= 0.0f) meets.emplace_back(0.0f, b);
            else if (along < 0.0f && along * along > apart)
                meets.emplace_back(-along - std::sqrt(along * along - apart), b);
        }
        if (unclear) continue;
        // Pairs sort by distance first, which puts the ball met first at the front.
        std::sort(meets.begin(), meets.end());
        std::optional<CircleHit> hit = still.circleCast(origin, direction, reach, R);
        // Within 2 units of the reach either answer would be fair, so there a ball is not
        // demanded. This cast takes no layer, so a wall may still be the hit.
        if (meets.empty() || meets.front().first > reach - 2.0f) {
            EXPECT_TRUE(!hit || hit->object->layer() == Wall) << "only a wall is left to meet";
            continue;
        }
        // When two balls are met within 2 units of each other, the contact tolerance could decide
        // which comes first, so the cast is not judged.
        if (meets.size() > 1 && meets[1].first - meets.front().first < 2.0f) continue;
        ASSERT_TRUE(hit);
        ++compared;
        // A wall may stand before the ball; the list holds balls only, so there is nothing to
        // compare the hit with.
        if (hit->object->layer() == Wall) continue;
        ++hits;
        EXPECT_EQ(hit->object, meets.front().second);
        EXPECT_NEAR(hit->distance, meets.front().first, 0.5f);
    }
    // Guards against a test that passes because nearly every cast was skipped above.
    EXPECT_GT(hits, 100) << "many casts meet a ball";
    EXPECT_GT(compared, hits - 1);
}

TEST_F(PhysicsRayCast, CollidersFollowTheirObjectsWorldScaleAndPlace) {
    GameObject& board = engine.createObject("board");
    board.setLocalScale({2.0f, 2.0f, 1.0f});
    ball("scaled", {0.0f, 100.0f}, BodyType::Static, 0, &board);
    // Casts anew at each call with no step in between, so a change of the board must reach the
    // collider by itself.
    auto distance = [&] { return physics().rayCast({0.0f, 0.0f}, {0.0f, 1.0f}, 1000.0f, 0)->distance; };
    // The board's scale doubles the radius to 34 while the centre stays at the world place asked
    // for, so the distance is 100 - 34 = 66.
    EXPECT_NEAR(distance(), 100.0f - 2.0f * BallRadius, 0.01f);
    board.setLocalScale({0.5f, 0.5f, 1.0f});
    // The ball sits 50 local units up, so shrinking the board moves it down as well.
    EXPECT_NEAR(distance(), 25.0f - 0.5f * BallRadius, 0.01f);
    // The lift is added to the centre in full, 25 + 100 = 125, and the radius stays at 8.5.
    board.setPosition({0.0f, 100.0f, 0.0f});
    EXPECT_NEAR(distance(), 125.0f - 0.5f * BallRadius, 0.01f);
}

TEST_F(PhysicsLifetime, DestroyedObjectsLeaveNothingBehind) {
    GameObject& line = sensorBox("line", {0.0f, 0.0f}, {100.0f, 10.0f}, BodyType::Dynamic);
    GameObject& doomed = ball("doomed", {0.0f, 0.0f}, BodyType::Static);
    GameObject& parent = engine.createObject("parent");
    ball("child", {0.0f, 0.0f}, BodyType::Dynamic, 0, &parent);
    // One step lets the contacts begin, so the objects are destroyed while they overlap and not
    // before they ever met.
    steps(1);
    engine.destroy(doomed);
    // Destroying the parent must take the child's body with it, though the child is never named.
    engine.destroy(parent);
    EngineDriver::runFrame(engine, 0.0);
    EXPECT_TRUE(steps(3).empty());
    // The ray runs through the place where all of them lay. The sensor is still there, but rays
    // pass through triggers, so a hit could only come from a destroyed ball.
    EXPECT_FALSE(physics().rayCast({0.0f, -100.0f}, {0.0f, 1.0f}, 1000.0f, 0));
    engine.destroy(line);
    EngineDriver::runFrame(engine, 0.0);
    EXPECT_TRUE(steps(1).empty());
}

// A scene teardown drops most bodies in one flush; the few left, and those made after,
// are still found where they are.
TEST_F(PhysicsLifetime, BodiesLeftByATeardownAndBodiesMadeAfterItAreFound) {
    std::vector<GameObject*> row;
    for (int i = 0; i < 9; ++i)
        row.push_back(&ball("row" + std::to_string(i), {0.0f, 100.0f * static_cast<float>(i + 1)}, BodyType::Static, 3));
    auto nearest = [&] {
        auto hit = physics().rayCast({0.0f, 0.0f}, {0.0f, 1.0f}, 10000.0f, 3);
        return hit ? hit->object : nullptr;
    };
    ASSERT_EQ(nearest(), row[0]);
    // Seven of nine go in one flush, which leaves the balls at y = 800 and y = 900.
    for (int i = 0; i < 7; ++i) engine.destroy(*row[static_cast<std::size_t>(i)]);
    EngineDriver::runFrame(engine, 0.0);
    EXPECT_EQ(nearest(), row[7]);
    // Closer than all the others, so it is the answer only if a body made after the flush is found
    // too.
    GameObject& late = ball("late", {0.0f, 50.0f}, BodyType::Static, 3);
    EXPECT_EQ(nearest(), &late);
    engine.destroy(late);
    // Takes away the two nearest, one made before the teardown and one after it, so the last ball
    // of the row must be found.
    engine.destroy(*row[7]);
    EngineDriver::runFrame(engine, 0.0);
    EXPECT_EQ(nearest(), row[8]);
}
}  // namespace
