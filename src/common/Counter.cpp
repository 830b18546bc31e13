/*
 * Runs the countdown in Advance, which does nothing while paused and puts the timer back to
 * maxTimer while stopped. The two start methods load the same countdown but set one progress
 * callback and clear the other.
 */
#include "common/Counter.h"

#include <cmath>

#include "platform/engine/Engine.h"

void Counter::StartTimerUpdateSeconds(float _maxTimer, EndTimer endFunc, EndEverySeconds endSecs) {
    currentState = CounterState::RUN;
    step = 1.0f;
    maxTimer = timer = _maxTimer;
    endTimerFunction = std::move(endFunc);
    endEverySeconds = std::move(endSecs);
    updating = nullptr;
}

void Counter::StartTimerUpdatePercentage(float _maxTimer, EndTimer endFunc, UpdatingPercentage updatingFunc) {
    currentState = CounterState::RUN;
    step = 1.0f;
    maxTimer = timer = _maxTimer;
    endTimerFunction = std::move(endFunc);
    endEverySeconds = nullptr;
    updating = std::move(updatingFunc);
}

void Counter::StopTimer() {
    currentState = CounterState::STOP;
    endTimerFunction = nullptr;
    endEverySeconds = nullptr;
}

void Counter::PauseTimer() {
    if (currentState == CounterState::RUN) currentState = CounterState::PAUSE;
}

// Acts only on a paused timer, so it cannot revive a stopped one, whose callbacks are gone.
void Counter::ContinueTimer() {
    if (currentState == CounterState::PAUSE) currentState = CounterState::RUN;
}

void Counter::onFixedStep() { Advance(engine().time().fixedDeltaTime()); }

void Counter::Advance(float dt) {
    if (currentState == CounterState::STOP) {
        timer = preTimer = maxTimer;
        return;
    }
    if (currentState != CounterState::RUN) return;
    timer = timer - dt * step;
    // Callbacks may restart this timer and so replace themselves: call copies.
    if (auto fn = updating) fn(1.0f - timer / maxTimer);
    // With preTimer at 0, a start at 10 reports 10 on the first 0.02 step, then 9 when timer
    // reaches about 8.98.
    if (std::fabs(timer - preTimer) >= 1.0f) {
        preTimer = timer;
        // Halfway values go to the even neighbour (2.5 gives 2).
        if (auto fn = endEverySeconds) fn(static_cast<int>(std::nearbyint(timer)));
    }
    if (timer < 0.0f) {
        // Stopped and reset before the callback runs, so that a restart made inside it is not
        // overwritten.
        currentState = CounterState::STOP;
        timer = maxTimer;
        if (auto fn = endTimerFunction) fn();
    }
}
