#include "level/Pusher.h"

#include "platform/engine/GameObject.h"
#include "common/Counter.h"
#include "level/GameManager.h"

void Pusher::onStart() {
    _counter = gameObject().getRef<Counter>();
    _originalHeight = gameObject().localPosition().y;
}

void Pusher::InitPusher(GameManager& manager) {
    _gameManager = manager.gameObject().getRef<GameManager>();
    int seconds = manager.GetLevelProfile()._timeToPushDown;
    seconds = seconds < MaxSecondsBetweenPushes ? seconds : MaxSecondsBetweenPushes;
    seconds = seconds > MinSecondsBetweenPushes ? seconds : MinSecondsBetweenPushes;
    _timeToPushDown = static_cast<float>(seconds);
}

void Pusher::onFixedStep() {
    if (!_pauseTimer) updateTimer();
}

void Pusher::updateTimer() {
    Counter* counter = _counter.get();
    if (!counter || counter->CurrentState() != CounterState::STOP) return;
    counter->StartTimerUpdateSeconds(_timeToPushDown, [this] { pushStep(); }, nullptr);
}

void Pusher::pushStep() {
    GameManager* manager = _gameManager.get();
    if (!manager) return;
    float distance = manager->OnPushDown();
    Vec3 p = gameObject().localPosition();
    p.y -= distance;
    gameObject().setLocalPosition(p);
}

void Pusher::OnPause() {
    _pauseTimer = true;
    if (Counter* counter = _counter.get()) counter->StopTimer();
}

void Pusher::Reset() { gameObject().setLocalPosition(Vec3{0.0f, _originalHeight, 0.0f}); }
