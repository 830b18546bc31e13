/*
 * Reacts to what enters the bucket's trigger, sorting balls by logical colour. A ball of the
 * bucket's own colour is traced, shown with effects, scored and destroyed; one of another colour
 * only makes a sound and stays in the scene. Missing audio, effects or score just leaves out its
 * own step.
 */
#include "level/BucketScoreBase.h"

#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "platform/engine/Image.h"
#include "board/Ball.h"
#include "common/AudioManager.h"
#include "common/BoardEffects.h"
#include "common/ColorSymbols.h"
#include "common/Score.h"

namespace {
// The splash shows a little above the bucket's mouth.
constexpr Vec3 EffectOffset{0.0f, 50.0f, 50.0f};
}  // namespace

void BucketScoreBase::onStart() {
    if (Image* image = gameObject().getComponent<Image>())
        ColorSymbols::Dress(*image, color_, ColorSymbols::Enabled(engine().settings()));
}

void BucketScoreBase::onTriggerEnter(GameObject& other) {
    // Matched on the logical colour, so a booster's black or white never counts, nor a
    // panda's "no colour".
    const Ball* ball = other.getComponent<Ball>();
    if (!ball) return;
    AudioManager* audio = AudioManager::Instance(engine());
    if (ball->GetBallColor() != color_) {
        if (audio) audio->Play(SoundCue::BucketCatch);
        return;
    }
    engine().service<EventTrace>().emit("bucket_catch", {{"color", static_cast<int>(color_)}});
    if (audio) audio->Play(SoundCue::BucketCatchOwn);
    if (BoardEffects* effects = BoardEffects::Instance())
        if (const Image* image = ball->sprite.get()) {
            // Both effects take the colour of the ball's sprite, not the bucket's, and are left
            // out for a ball without one.
            effects->BucketGlow(gameObject().position(), image->color);
            effects->BucketHop(other.position(), image->color);
        }
    if (Score* score = Score::instance.get()) score->AddPoint();
    // Destroyed only after the steps above have read its sprite and position.
    engine().destroy(other);
    showDrop();
}

void BucketScoreBase::showDrop() {
    if (!dropEffect) return;
    GameObject& drop = engine().instantiate(dropEffect);
    drop.setPosition(gameObject().position() + EffectOffset);
    drop.setRotation(0.0f);
    GameObject* parent = gameObject().parent();
    // Hung two levels above the bucket, or given no parent where that level does not exist.
    drop.setParent(parent ? parent->parent() : nullptr, true);
    engine().destroy(drop, EffectSeconds);
}
