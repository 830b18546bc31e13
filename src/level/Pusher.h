#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"

class Counter;
class GameManager;

// The pressure of a level: counts the level's push-down time again and again and, at the
// end of every countdown, has the board lowered one row; its own node (the ceiling above
// the grid) comes down with it.
class Pusher : public Behaviour {
public:
    static constexpr int MinSecondsBetweenPushes = 1;
    static constexpr int MaxSecondsBetweenPushes = 15;

    // Scene data: on a board pressed by shots, it comes down one row after every
    // `ShotsPerPush` shots, once the last of them has landed, and the clock plays no
    // part. 0: every few seconds, on the clock.
    int ShotsPerPush = 0;

    void InitPusher(GameManager& manager);
    // Told of every shot fired.
    void OnShot();
    void updateTimer();
    // Stops the pressure; a countdown under way is dropped without pushing.
    void OnPause();
    void OnResume() { _pauseTimer = false; }
    void Reset();

    float SecondsBetweenPushes() const { return _timeToPushDown; }
    bool IsPaused() const { return _pauseTimer; }

    void onStart() override;
    void onFixedStep() override;

private:
    void pushStep();
    bool shotInFlight() const;

    Ref<GameManager> _gameManager;
    Ref<Counter> _counter;
    float _timeToPushDown = 0.0f;
    bool _pauseTimer = false;
    float _originalHeight = 0.0f;
    int _shots = 0;
    int _pushesDue = 0;
};
