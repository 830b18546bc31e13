/*
 * Checks how the engine turns frame lengths into fixed steps and how routines wait across frames.
 * A counter records the steps and a routine records how far it got, while the tests feed frames of
 * known length and change the time scale.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/Behaviour.h"

namespace {
class StepCounter : public Behaviour {
public:
    int steps = 0;
    void onFixedStep() override { ++steps; }
};

class Waiter : public Behaviour {
public:
    int stage = 0;
    bool flag = false;
    void begin() { startRoutine(run()); }

private:
    Routine run() {
        stage = 1;
        co_await WaitSeconds{1.0f};
        stage = 2;
        // The condition reads this object, so the routine must not be resumed once its behaviour
        // is gone.
        co_await WaitUntil{[this] { return flag; }};
        stage = 3;
        co_await NextFrame{};
        stage = 4;
    }
};
}  // namespace

TEST(EngineTime, FixedStepsComeFromTheAccumulatorOfFrameDurations) {
    struct Case {
        double frameSeconds;
        int frames;
        int expectedSteps;
    };
    // The expected counts follow from 50 steps a second. Twenty frames of 1/20 s make one second
    // and 50 steps; two frames of 1 s are cut to 0.25 s each, so 0.5 s gives 25.
    const Case cases[] = {
        {1.0 / 60.0, 60, 50},  // headless: 50 steps a second, exactly
        {1.0 / 20.0, 20, 50},  // slow frames catch up with several steps each
        {0.02, 7, 7},
        {1.0, 2, 25},  // a stall feeds at most 0.25 s per frame
    };
    for (const Case& c : cases) {
        Engine e(HeadlessOptions());
        auto& counter = e.createObject("c").addComponent<StepCounter>();
        RunFrames(e, c.frames, c.frameSeconds);
        EXPECT_EQ(counter.steps, c.expectedSteps) << "frame of " << c.frameSeconds << " s";
    }
}

TEST(EngineTime, TimeScaleZeroStopsStepsAndWaitsButNotFrames) {
    Engine e(HeadlessOptions());
    auto& o = e.createObject("o");
    auto& counter = o.addComponent<StepCounter>();
    auto& waiter = o.addComponent<Waiter>();
    waiter.begin();
    EXPECT_EQ(waiter.stage, 1) << "the first step runs at once";
    // Too short for the one-second wait. The 30 frames after the pause complete it, so the 600
    // paused frames count for nothing.
    RunFrames(e, 30);
    e.time().setTimeScale(0.0f);
    int stepsBefore = counter.steps;
    float timeBefore = e.time().time();
    RunFrames(e, 600);
    EXPECT_EQ(counter.steps, stepsBefore);
    EXPECT_EQ(e.time().time(), timeBefore);
    EXPECT_EQ(waiter.stage, 1);
    EXPECT_EQ(e.time().frameCount(), 630);
    e.time().setTimeScale(1.0f);
    RunFrames(e, 30);
    EXPECT_EQ(waiter.stage, 2);
    waiter.flag = true;
    RunFrames(e, 1);
    EXPECT_EQ(waiter.stage, 3);
    RunFrames(e, 1);
    EXPECT_EQ(waiter.stage, 4);
}

TEST(EngineTime, RoutinesEndWithTheirObject) {
    Engine e(HeadlessOptions());
    auto& o = e.createObject("o");
    auto& waiter = o.addComponent<Waiter>();
    waiter.begin();
    // Destroyed while the wait is still running; 120 frames are more than enough for it to have
    // ended.
    e.destroy(o);
    RunFrames(e, 120);  // must not resume into a destroyed behaviour
    SUCCEED();
}
