/*
 * Checks how frame durations become fixed steps, game time and wake-ups of routines. Small
 * behaviours count steps or record how far a coroutine has come, and the tests run frames between
 * changes to the time scale, the hold or the object's life. RunFrames without a duration uses the
 * headless frame, sixty to the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/EngineTestSupport.h"
#include "platform/engine/Behaviour.h"

namespace {
class StepCounter : public Behaviour {
public:
    int steps = 0;
    void onFixedStep() override { ++steps; }
};

// The stage tells which wait the routine has passed, so a test can see from outside where it is
// suspended.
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
        WaitUntil flagged{[this] { return flag; }};
        co_await flagged;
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
    const Case cases[] = {
        {1.0 / 60.0, 60, 50},  // headless: 50 steps a second, exactly
        {1.0 / 20.0, 20, 50},  // slow frames catch up with several steps each
        {0.02, 7, 7},
        {1.0, 2, 25},  // a stall feeds at most 0.25 s per frame
    };
    // Each case gets a new engine, so no part of a step left in one accumulator reaches the next
    // case. A frame of 0.05 s holds two and a half steps, and the remainder carries over to give
    // 50 in 20 frames.
    for (const Case& c : cases) {
        Engine e(EngineOptions::Headless());
        auto& counter = e.createObject("c").addComponent<StepCounter>();
        RunFrames(e, c.frames, c.frameSeconds);
        EXPECT_EQ(counter.steps, c.expectedSteps) << "frame of " << c.frameSeconds << " s";
    }
}

TEST(EngineTime, TimeScaleZeroStopsStepsAndWaitsButNotFrames) {
    Engine e(EngineOptions::Headless());
    auto& o = e.createObject("o");
    auto& counter = o.addComponent<StepCounter>();
    auto& waiter = o.addComponent<Waiter>();
    waiter.begin();
    EXPECT_EQ(waiter.stage, 1) << "the first step runs at once";
    // Thirty frames are half of the one-second wait. The other half follows after the pause, so
    // reaching stage 2 then shows that the wait kept its progress.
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
    // One frame sees the flag and runs on to the next wait, which needs a frame of its own.
    RunFrames(e, 1);
    EXPECT_EQ(waiter.stage, 3);
    RunFrames(e, 1);
    EXPECT_EQ(waiter.stage, 4);
}

namespace {
class CapturingWaiter : public Behaviour {
public:
    void begin(std::shared_ptr<int> token) { startRoutine(run(std::move(token))); }

private:
    // The token is taken by value so that it lives in the coroutine's frame; the condition's
    // capture adds a second owner, and the test's own pointer is the third.
    Routine run(std::shared_ptr<int> token) {
        WaitUntil positive{[token] { return *token > 0; }};
        co_await positive;
    }
};
}  // namespace

TEST(EngineTime, RoutinesEndWithTheirObjectAndReleaseWhatTheirWaitHeld) {
    Engine e(EngineOptions::Headless());
    auto& o = e.createObject("o");
    o.addComponent<Waiter>().begin();
    auto token = std::make_shared<int>(0);
    o.addComponent<CapturingWaiter>().begin(token);
    RunFrames(e, 2);
    EXPECT_EQ(token.use_count(), 3) << "the argument and the condition's capture";
    e.destroy(o);
    RunFrames(e, 120);  // must not resume into a destroyed behaviour
    EXPECT_EQ(token.use_count(), 1) << "the routine's frame and its condition are freed exactly once";
}

// An advert holds game time; a pause asked for under it must still hold once it closes.
TEST(EngineTime, AHoldStopsGameTimeAndLeavesTheTimeScaleAsItWasSet) {
    Engine e(EngineOptions::Headless());
    auto& counter = e.createObject("c").addComponent<StepCounter>();
    e.time().setHeld(true);
    RunFrames(e, 60);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_EQ(e.time().time(), 0.0f);
    e.time().setTimeScale(0.0f);
    e.time().setHeld(false);
    RunFrames(e, 60);
    EXPECT_EQ(counter.steps, 0) << "paused under the hold, still paused after it";
    e.time().setTimeScale(1.0f);
    RunFrames(e, 60);
    // Exactly 50 steps show that the held and paused frames saved up no time to be caught up
    // later.
    EXPECT_EQ(counter.steps, 50);
}
