#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"

enum class CounterState : int { RUN = 0, STOP = 1, PAUSE = 2 };

// A countdown timer advanced once per fixed step, so it counts game time and stands
// still while the game is paused. Counts `maxTimer` seconds down to below zero, then
// calls its end callback; can report the remaining whole seconds about once a second
// and the fraction elapsed at every step. All arithmetic is in 32-bit floats.
class Counter : public Behaviour {
public:
    using EndTimer = std::function<void()>;
    using EndEverySeconds = std::function<void(int secs)>;
    using UpdatingPercentage = std::function<void(float percent)>;

    CounterState CurrentState() const { return currentState; }

    void StartTimerUpdateSeconds(float _maxTimer, EndTimer endFunc, EndEverySeconds endSecs);
    void StartTimerUpdatePercentage(float _maxTimer, EndTimer endFunc, UpdatingPercentage updatingFunc);
    void StopTimer();
    void PauseTimer();
    void ContinueTimer();

    // One step of `dt` seconds; the engine's fixed step calls it with the step length.
    void Advance(float dt);
    void onFixedStep() override;

    CounterState currentState = CounterState::STOP;
    float step = 0.0f;
    float maxTimer = 0.0f;
    float timer = 0.0f;
    float preTimer = 0.0f;
    EndTimer endTimerFunction;
    EndEverySeconds endEverySeconds;
    UpdatingPercentage updating;
};
