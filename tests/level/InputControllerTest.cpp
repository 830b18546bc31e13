/*
 * Counts the touch and drag callbacks of the level's InputController, either by queueing pointer
 * events and running frames or by calling OnDrag directly.
 */
#include <gtest/gtest.h>

#include "PlayParts.h"
#include "platform/engine/EngineDriver.h"

namespace {
struct Recorder {
    std::vector<Vec3> touches;
    int drags = 0;
};

// The callbacks keep a reference to r, so the recorder has to outlive the frames that run them.
void listen(InputController& input, Recorder& r) {
    input.RegisterEventTouch([&r](Vec3 p) { r.touches.push_back(p); });
    input.RegisterEventDrag([&r](Vec3) { ++r.drags; });
}
}  // namespace

TEST(InputCooldown, ReleaseTouchesOnceThenIgnoresThePointerForATenthOfASecond) {
    PlayParts level;
    InputController& input = *level.input;
    Recorder r;
    listen(input, r);
    const Vec3 p{200.0f, 500.0f, 0.0f};
    // Down and up arrive in the same frame, so the release comes with no drag before it.
    level.next([p](InputFeed& in) {
        in.pointerDown(p);
        in.pointerUp(p);
    });
    // A 0.05 s frame holds more than one fixed step; only the first acts on the release.
    EngineDriver::runFrame(level.engine, 0.05);
    ASSERT_EQ(r.touches.size(), 1u);
    EXPECT_EQ(r.touches[0], p);
    EXPECT_EQ(r.drags, 0);

    level.next([p](InputFeed& in) {
        in.pointerDown(p);
        in.pointerUp(p);
    });
    // Still inside the tenth of a second, so neither the touch nor a drag may get through.
    level.seconds(0.05);
    EXPECT_EQ(r.touches.size(), 1u) << "a release in the cooldown is lost";
    EXPECT_EQ(r.drags, 0);
    level.seconds(0.2);
    EXPECT_GT(r.drags, 0) << "listening again";
}

TEST(InputCooldown, DragsEveryFixedStepWithTheLastPositionWhenIdle) {
    PlayParts level;
    Recorder r;
    listen(*level.input, r);
    // Drags are compared with the steps actually run, so the test does not depend on how many fit
    // in a second.
    long steps = level.engine.time().fixedStepCount();
    level.seconds(1.0);
    EXPECT_EQ(r.drags, level.engine.time().fixedStepCount() - steps);
}

TEST(InputCooldown, UnregisteringRemovesOnlyThatCallback) {
    PlayParts level;
    InputController& input = *level.input;
    int kept = 0, dropped = 0;
    input.RegisterEventDrag([&](Vec3) { ++kept; });
    auto id = input.RegisterEventDrag([&](Vec3) { ++dropped; });
    input.UnRegisterEventDrag(id);
    // Called directly, with no frame run, so each count can come only from this one call.
    input.OnDrag(Vec3{});
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}
