/*
 * Reads the pusher's countdown every frame and, through its last second, tints the line and the
 * ceiling toward a pale yellow and back. The sound is decided once, on the frame that second is
 * entered, from the lowest ball on the board; the pulse shows whether or not a ball is near. The
 * last timer reading and the last-second flag, kept between frames, tell a new countdown from the
 * one before.
 */
#include "level/PushWarning.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "board/BallManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "board/Ball.h"
#include "common/Counter.h"
#include "level/GameManager.h"
#include "common/AudioManager.h"

namespace {
constexpr Color PulseLight{1.0f, 0.95f, 0.6f, 1.0f};
}  // namespace

void PushWarning::onStart() {
    // Every tint is worked out from these first colours, so it cannot drift, and strength 0 gives
    // them back.
    if (const Image* image = line.get()) lineColor_ = image->color;
    if (const Image* image = ceiling.get()) ceilingColor_ = image->color;
}

bool PushWarning::NextPushNears(float lowestEdge, float pushDistance, float lineY) {
    // With a push of 1 and the line at 0, an edge at 3 lands at 2 and counts as near; one at 3.5
    // lands at 2.5 and does not.
    return lowestEdge - pushDistance <= lineY + WarningRows * pushDistance;
}

void PushWarning::onFrame() {
    const Counter* counter = countdown.get();
    const GameManager* manager = GameManager::instance.get();
    const bool counting = counter && counter->CurrentState() == CounterState::RUN && manager && !manager->Ended();
    const bool last = counting && counter->timer <= PulseSeconds;
    // A countdown shorter than the pulse is in its last second from the start: each new
    // one warns again.
    if (counting && counter->timer > lastTimer_) inLastSecond_ = false;
    // The timer falls as it runs, so a higher reading means a new countdown: with pushes one
    // second apart it jumps from near 0 back to about 1.
    lastTimer_ = counting ? counter->timer : 0.0f;
    if (last && !inLastSecond_ && nextPushNearsTheLine())
        if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::Warning);
    // Set even when no sound was due, so a ball that comes near later in the same second stays
    // silent.
    inLastSecond_ = last;
    if (!last) {
        pulse(0.0f);
        return;
    }
    // Starts from 0: with 0.875 s left the phase is pi and the strength 1, and with 0.75 s left it
    // is back to 0.
    const float phase = (PulseSeconds - counter->timer) * PulsesPerSecond * 2.0f * std::numbers::pi_v<float>;
    pulse(0.5f - 0.5f * std::cos(phase));
}

void PushWarning::pulse(float strength) {
    auto lit = [strength](Color from) {
        // Full strength goes 60% of the way: a blue of 0.1 becomes 0.1 + 0.5 x 0.6 = 0.4. Alpha is
        // kept.
        return Color{from.r + (PulseLight.r - from.r) * strength * 0.6f, from.g + (PulseLight.g - from.g) * strength * 0.6f,
                     from.b + (PulseLight.b - from.b) * strength * 0.6f, from.a};
    };
    if (Image* image = line.get()) image->color = lit(lineColor_);
    if (Image* image = ceiling.get()) image->color = lit(ceilingColor_);
}

bool PushWarning::nextPushNearsTheLine() const {
    const GameManager* manager = GameManager::instance.get();
    const BallManager* board = manager ? manager->ballManager.get() : nullptr;
    const GameObject* pivot = board ? board->PivotGrid.get() : nullptr;
    const GameObject* deadline = line ? &line->gameObject() : nullptr;
    if (!pivot || !deadline) return false;
    const float scale = pivot->lossyScale().y;
    // Cell sizes are in the grid's own units; its world scale makes them comparable with world
    // positions.
    const float push = static_cast<float>(BallManager::CellSizeY) * scale;
    // Stays at this value when no ball is on the board, which then counts as not near.
    float lowest = std::numeric_limits<float>::max();
    for (GameObject* object : engine().findAllWithTag(Common::TAG_BALL))
        if (const Ball* ball = object->getComponent<Ball>(); ball && ball->IsOnBoard())
            lowest = std::min(lowest, object->position().y - static_cast<float>(BallManager::CellSizeX) * 0.5f * scale);
    return lowest != std::numeric_limits<float>::max() && NextPushNears(lowest, push, deadline->position().y);
}
