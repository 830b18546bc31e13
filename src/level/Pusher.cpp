/*
 * Lowers the board and this node together, on one of two triggers: a countdown started again
 * whenever it is found stopped, or a count of shots that makes pushes due. InitPusher has to come
 * first, as it supplies the interval and the manager without which pushStep does nothing. Pausing
 * holds back both triggers.
 */
#include "level/Pusher.h"

#include "platform/engine/GameObject.h"
#include "common/Counter.h"
#include "level/GameManager.h"
#include "level/Gun.h"
#include "rules/Common.h"

void Pusher::onStart() {
    _counter = gameObject().getRef<Counter>();
    _originalHeight = gameObject().localPosition().y;
}

void Pusher::InitPusher(GameManager& manager) {
    _gameManager = manager.gameObject().getRef<GameManager>();
    int seconds = manager.GetLevelProfile()._timeToPushDown;
    // Together with the next line this keeps 1 to 15 seconds: 0 becomes 1 and 40 becomes 15.
    seconds = seconds < MaxSecondsBetweenPushes ? seconds : MaxSecondsBetweenPushes;
    seconds = seconds > MinSecondsBetweenPushes ? seconds : MinSecondsBetweenPushes;
    _timeToPushDown = static_cast<float>(seconds);
}

void Pusher::onFixedStep() {
    if (_pauseTimer) return;
    if (ShotsPerPush <= 0) {
        updateTimer();
        return;
    }
    // One push a step: when two are due, the second waits for a later step and for the air to be
    // clear again.
    if (_pushesDue > 0 && !shotInFlight()) {
        --_pushesDue;
        pushStep();
    }
}

void Pusher::OnShot() {
    // With 5 shots per push, shots 5 and 10 each add one due push. Shots are counted while paused
    // too.
    if (ShotsPerPush > 0 && ++_shots % ShotsPerPush == 0) ++_pushesDue;
}

bool Pusher::shotInFlight() const {
    const GameManager* manager = _gameManager.get();
    const Gun* gun = manager ? manager->gun.get() : nullptr;
    const GameObject* flying = gun ? gun->BulletsRoot.get() : nullptr;
    if (!flying) return false;
    // A ball already marked for destruction may still be a child here, and must not hold the push
    // back.
    for (const GameObject* child : flying->children())
        if (!child->destroyRequested() && child->compareTag(Common::TAG_BULLET)) return true;
    return false;
}

void Pusher::updateTimer() {
    Counter* counter = _counter.get();
    if (!counter || counter->CurrentState() != CounterState::STOP) return;
    counter->StartTimerUpdateSeconds(_timeToPushDown, [this] { pushStep(); }, nullptr);
}

void Pusher::pushStep() {
    GameManager* manager = _gameManager.get();
    if (!manager) return;
    // The manager returns the distance, and this node drops by the same amount.
    float distance = manager->OnPushDown();
    Vec3 p = gameObject().localPosition();
    p.y -= distance;
    gameObject().setLocalPosition(p);
}

void Pusher::OnPause() {
    // Needed besides stopping the counter: a stopped counter alone would be started again at the
    // next fixed step.
    _pauseTimer = true;
    if (Counter* counter = _counter.get()) counter->StopTimer();
}

// Drops pushes still due, so none lands on the board after the reset. The pause flag and a running
// countdown are left alone.
void Pusher::Reset() {
    _shots = 0;
    _pushesDue = 0;
    gameObject().setLocalPosition(Vec3{0.0f, _originalHeight, 0.0f});
}
