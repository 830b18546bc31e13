/*
 * Checks the countdown timer step by step: when it ends, when it reports seconds or progress, and
 * how pausing, stopping and restarting change it. Time passes only through Advance, so the tests
 * need no clock and can name the exact step of an event. Countdown wraps a Counter and notes the
 * step number of each callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/Counter.h"

namespace {
constexpr float Step = 0.02f;

// Runs steps until the end callback fires (or `limit` steps); records each per-second
// report with the step it came at.
struct Countdown {
    Counter counter;
    std::vector<std::pair<int, int>> reports;  // (step, seconds)
    int endedAt = 0;
    int ends = 0;
    int steps = 0;

    void start(float seconds) {
        // Both callbacks keep `this`, so a Countdown must not be copied or moved once started.
        auto ended = [this] {
            ++ends;
            endedAt = steps;
        };
        auto reported = [this](int secs) { reports.emplace_back(steps, secs); };
        counter.StartTimerUpdateSeconds(seconds, ended, reported);
    }
    void run(int limit) {
        for (int i = 0; i < limit; ++i) {
            // Counted before Advance, so a callback fired by the first step is recorded as step 1.
            ++steps;
            counter.Advance(Step);
        }
    }
};
}  // namespace

TEST(CounterCountdown, NewTimerIsStoppedAndAStepCopiesItsLength) {
    Counter counter;
    // While stopped, a step overwrites both values with maxTimer, which is 0 in a new timer.
    counter.timer = 7.0f;
    counter.preTimer = 7.0f;
    EXPECT_EQ(counter.CurrentState(), CounterState::STOP);
    counter.Advance(Step);
    EXPECT_EQ(counter.timer, 0.0f);
    EXPECT_EQ(counter.preTimer, 0.0f);
}

TEST(CounterCountdown, EndsAtTheFirstStepBelowZero) {
    struct Case {
        float seconds;
        int endStep;
    };
    // Reaching zero is not enough: 3 seconds are used up after 150 steps of 0.02, and the timer
    // ends at step 151.
    for (Case c : {Case{0.1f, 6}, Case{3.0f, 151}, Case{5.0f, 251}, Case{0.0f, 1}, Case{-1.0f, 1}}) {
        Countdown d;
        d.start(c.seconds);
        // The 100 extra steps show that the end fires only once and that the stopped timer goes
        // back to its full length.
        d.run(c.endStep + 100);
        EXPECT_EQ(d.ends, 1) << c.seconds;
        EXPECT_EQ(d.endedAt, c.endStep) << c.seconds;
        EXPECT_EQ(d.counter.CurrentState(), CounterState::STOP);
        EXPECT_EQ(d.counter.timer, c.seconds);
    }
}

TEST(CounterCountdown, PerSecondReportsDependOnTheLastReportPoint) {
    struct Case {
        const char* what;
        float stoodAt;  // maxTimer the stopped timer stood with before the start
        std::vector<std::pair<int, int>> reports;
    };
    // A report comes once the timer is more than a second from the last report point, which
    // starting does not reset. From 5, that is step 51 at 3.98, reported as 4. From 0, the first
    // step at 4.98 is already far enough and reports 5, which shifts the later reports by one
    // step.
    const Case cases[] = {
        {"stood stopped at 5", 5.0f, {{51, 4}, {102, 3}, {153, 2}, {204, 1}}},
        {"new timer", 0.0f, {{1, 5}, {52, 4}, {103, 3}, {154, 2}, {205, 1}}},
    };
    for (const Case& c : cases) {
        Countdown d;
        d.counter.maxTimer = c.stoodAt;
        d.counter.Advance(Step);
        d.start(5.0f);
        d.run(300);
        EXPECT_EQ(d.reports, c.reports) << c.what;
        EXPECT_EQ(d.endedAt, 251) << c.what;
    }
}

TEST(CounterCountdown, ReportsRoundHalfToEven) {
    struct Case {
        float before, dt;
        int reported;
    };
    // The halves are 2.5, 3.5 and 1.5, which round to 2, 4 and 2.
    for (Case c : {Case{4.0f, 0.02f, 4}, Case{3.0f, 0.5f, 2}, Case{4.0f, 0.5f, 4}, Case{2.0f, 0.5f, 2}}) {
        Counter counter;
        int got = -1;
        counter.StartTimerUpdateSeconds(10.0f, nullptr, [&](int secs) { got = secs; });
        counter.timer = c.before;
        // Puts the last report point far away, so that the single step is sure to report.
        counter.preTimer = 10.0f;
        counter.Advance(c.dt);
        EXPECT_EQ(got, c.reported) << c.before - c.dt;
    }
}

TEST(CounterControl, PauseContinueAndStop) {
    Counter counter;
    counter.PauseTimer();
    EXPECT_EQ(counter.CurrentState(), CounterState::STOP);
    counter.ContinueTimer();
    EXPECT_EQ(counter.CurrentState(), CounterState::STOP);

    int ends = 0;
    std::vector<float> progress;
    counter.StartTimerUpdatePercentage(1.0f, [&] { ++ends; }, [&](float p) { progress.push_back(p); });
    counter.ContinueTimer();
    EXPECT_EQ(counter.CurrentState(), CounterState::RUN);
    counter.Advance(0.25f);
    // Progress is the share already elapsed: (1 - 0.75) / 1. Steps of 0.25 are exact in binary, so
    // floats can be compared for equality.
    EXPECT_EQ(progress, std::vector<float>{0.25f});
    counter.PauseTimer();
    counter.Advance(0.25f);
    EXPECT_EQ(counter.CurrentState(), CounterState::PAUSE);
    EXPECT_EQ(counter.timer, 0.75f) << "a paused timer stands still";
    counter.ContinueTimer();
    counter.StopTimer();
    // Stopping drops the end callback, so even 2.5 seconds of steps fire nothing; they only
    // restore the timer to its length of 1.
    for (int i = 0; i < 10; ++i) counter.Advance(0.25f);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(counter.endTimerFunction);
    EXPECT_TRUE(counter.updating) << "stopping keeps the progress callback";
    EXPECT_EQ(counter.timer, 1.0f);
}

TEST(CounterControl, EndCallbackMayRestartTheTimer) {
    Counter counter;
    int ends = 0;
    std::function<void()> again = [&] {
        ++ends;
        // The timer must already be stopped when the callback runs; stopping it afterwards would
        // cancel the restart made here.
        EXPECT_EQ(counter.CurrentState(), CounterState::STOP);
        counter.StartTimerUpdateSeconds(0.1f, again, nullptr);
    };
    counter.StartTimerUpdateSeconds(0.1f, again, nullptr);
    // Each 0.1 second run takes 6 steps, so 18 steps end it three times, and the last restart
    // leaves it running.
    for (int i = 0; i < 18; ++i) counter.Advance(Step);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(counter.CurrentState(), CounterState::RUN);
}
