/*
 * Holds two balls, the one to fire and the one after it, and turns the launcher either toward a
 * pointer position or by a number of degrees, through callbacks registered with the input
 * controller at start. A shot clears the ready flag, and only LoadDoneBullets sets it again,
 * called directly or at the end of a reload countdown. The block flag is separate: it stops
 * turning and firing but not a reload.
 */
#include "level/Gun.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/GridCell.h"
#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "board/Ball.h"
#include "common/Counter.h"
#include "level/GameManager.h"
#include "level/InputController.h"
#include "level/ShotGuide.h"

namespace {
constexpr float DegreesPerRadian = 57.29578f;
constexpr Vec3 StraightUp{0.0f, 1.0f, 0.0f};

// A missing cell becomes a default-built value, so its key stays in the event either way.
EventTrace::Fields cellOrNull(const GridCell* cell) {
    return cell ? EventTrace::Fields::array({cell->X, cell->Y}) : EventTrace::Fields();
}

// "aim" names the ball the line ended on, or for the ceiling the cell foreseen under it.
void traceShot(EventTrace& trace, const Ball& bullet, Vec3 direction, const ShotGuide* guide) {
    if (!trace.enabled()) return;
    EventTrace::Fields fields{{"direction", {direction.x, direction.y}},
                              {"color", static_cast<int>(bullet.GetBallColor())}};
    for (const BoosterKind& booster : BoosterKinds) fields[std::string(booster.name)] = bullet.Armed(booster.kind);
    if (guide) {
        fields["aim"] = {{"end", guide->ceiling ? "ceiling" : "ball"},
                         {"cell", cellOrNull(guide->ceiling ? guide->predicted : guide->endCell)}};
        fields["predicted"] = cellOrNull(guide->predicted);
    }
    trace.emit("shot", fields);
}
}  // namespace

Ref<Gun> Gun::instance;

void Gun::onCreate() {
    // A later gun returns before it can overwrite the reference; once the reference yields no gun,
    // the next one created takes its place.
    if (Gun* live = instance.get(); live && live != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = gameObject().getRef<Gun>();
}

void Gun::onStart() {
    registerEvents();
    // Times the reload. Without a counter on this object LoadBullets returns without loading
    // anything.
    _counter = gameObject().getRef<Counter>();
}

void Gun::registerEvents() {
    if (InputController* controller = Controller.get()) {
        controller->RegisterEventDrag([this](Vec3 position) { rotateGun(position); });
        controller->RegisterEventTurn([this](float degrees) { turnGun(degrees); });
    }
}

void Gun::InitGun(GameManager& gameManager) { _gameManager = gameManager.gameObject().getRef<GameManager>(); }

void Gun::seat(Ball& ball, GameObject* holder) {
    ball.gameObject().setParent(holder, true);
    // Set after the parent, since it is measured from the holder: zero puts the ball right on it.
    ball.gameObject().setLocalPosition(Vec3{});
}

// Replaces both references and makes the gun ready. The balls held before are neither destroyed
// nor moved here.
void Gun::LoadDoneBullets(Ball& first, Ball& second) {
    _bullet = first.gameObject().getRef<Ball>();
    _preBullet = second.gameObject().getRef<Ball>();
    seat(first, BulletTransform.get());
    seat(second, PreBulletTransform.get());
    _isGunReady = true;
}

// Starts a reload that makes the next ball current and the given one next. A call while a
// countdown is still under way is ignored, and its ball is not taken.
void Gun::LoadBullets(Ball& newBullet) {
    Counter* reload = _counter.get();
    if (!reload || reload->CurrentState() != CounterState::STOP) return;
    // Looked up again when the countdown ends: if either ball is gone by then, nothing is loaded.
    Ref<Ball> fresh = newBullet.gameObject().getRef<Ball>();
    reload->StartTimerUpdateSeconds(
        ReloadSeconds,
        [this, fresh] {
            // The next ball is read when the reload ends, not when it began.
            Ball* next = _preBullet.get();
            Ball* made = fresh.get();
            if (next && made) LoadDoneBullets(*next, *made);
        },
        nullptr);
}

void Gun::SwapBullets(Ball& newbullet) { LoadBullets(newbullet); }

// The direction is the gun's own up axis, not the position passed in, so a release outside the
// turning range still fires where the gun points.
void Gun::shoot(Vec3, const ShotGuide* guide) {
    if (!_isGunReady || _isBlock) return;
    Ball* bullet = _bullet.get();
    if (!bullet) return;
    Vec3 direction = gameObject().up().normalized();
    traceShot(engine().service<EventTrace>(), *bullet, direction, guide);
    Vec3 force = direction * Force * ForceScale;
    bullet->WasShoot(BulletsRoot.get(), force);
    // Cleared before the manager is told, so a load finished inside that call would keep its ready
    // flag.
    _isGunReady = false;
    if (GameManager* manager = _gameManager.get()) manager->OnShootAction();
}

void Gun::rotateGun(Vec3 position) {
    if (_isBlock) return;
    Vec3 d = position - gameObject().position();
    float lengths = d.length() * StraightUp.length();
    float angle = 0.0f;
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN and the limit
    // check below would let it through. A pointer 3 right and 4 up has cosine 0.8, about 37
    // degrees, and turns the gun; 4 right and 2 up is about 63 degrees and does not.
    if (lengths >= 1e-15f) angle = std::acos(std::clamp(d.dot(StraightUp) / lengths, -1.0f, 1.0f)) * DegreesPerRadian;
    // A pointer below the gun or too far to the side leaves it where it was.
    if (angle >= MaxAngleDegrees) return;
    gameObject().setUp(d);
}

void Gun::turnGun(float degrees) {
    if (_isBlock) return;
    Vec3 up = gameObject().up();
    // With x as the first argument, 0 is straight up and positive angles lean right.
    float heading = std::atan2(up.x, up.y) * DegreesPerRadian + degrees;
    float limit = MaxAngleDegrees - KeyTurnMargin;
    // A turn past the limit stops at it instead of being refused: from 58 degrees, 3 more give
    // 59.5.
    float radians = std::clamp(heading, -limit, limit) / DegreesPerRadian;
    gameObject().setUp(Vec3{std::sin(radians), std::cos(radians), 0.0f});
}

// After a shot the first reference still names the fired ball until a load replaces it, so that
// ball is destroyed too if it still exists. The ready flag is left as it was.
void Gun::ClearBullets() {
    if (Ball* bullet = _bullet.get()) engine().destroy(bullet->gameObject());
    if (Ball* next = _preBullet.get()) engine().destroy(next->gameObject());
}

void Gun::ResetGunDirection() { gameObject().setUp(StraightUp); }
