/*
 * Derives scale and alpha afresh from the look's age at each frame, while position and rotation
 * build up step by step. The age runs through the delay, then the visible life, and ends with the
 * object destroyed.
 */
#include "common/FadingLook.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"

void FadingLook::onCreate() {
    image_ = gameObject().getRef<Image>();
    if (Image* image = image_.get()) image->bake = false;
    text_ = gameObject().getRef<Text>();
}

void FadingLook::onFrame() {
    // Read here and not in onCreate, so a colour set after creation still counts; with both
    // components, the text's alpha wins.
    if (age_ == 0.0f) {
        if (Image* image = image_.get()) fromAlpha_ = image->color.a;
        if (Text* text = text_.get()) fromAlpha_ = text->color.a;
    }
    const float dt = realTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
    age_ += dt;
    float lived = age_ - delay;
    if (lived < 0.0f) {
        if (appliedShown_ != 0.0f) apply(0.0f);
        return;
    }
    if (lived >= seconds) {
        engine().destroy(gameObject());
        return;
    }
    // A look that stands still (a veil held over a ball) touches its object only when it
    // first shows: a board of them costs no transform work while they wait to go.
    velocity.y -= gravity * dt;
    if (velocity != Vec3{} || spin != 0.0f) {
        gameObject().setPosition(gameObject().position() + velocity * dt);
        gameObject().setRotation(gameObject().rotation() + spin * dt);
    }
    float t = lived / seconds;
    // The shown_ test sets the scale once even when it never changes.
    if (fromScale != toScale || !shown_) {
        float scale = fromScale + (toScale - fromScale) * t;
        gameObject().setLocalScale(Vec3{scale, scale, 1.0f});
    }
    // With holdShare 0.5, t = 0.75 gives 0.25 / 0.5 = 0.5. A share of 1 skips the division by zero
    // and stays fully shown to the end.
    float fade = holdShare >= 1.0f ? 1.0f : std::clamp((1.0f - t) / (1.0f - holdShare), 0.0f, 1.0f);
    if (fade != appliedShown_ || !shown_) apply(fade);
    shown_ = true;
}

void FadingLook::apply(float shown) {
    appliedShown_ = shown;
    if (Image* image = image_.get()) image->color.a = fromAlpha_ * shown;
    if (Text* text = text_.get()) {
        text->color.a = fromAlpha_ * shown;
        text->outlineColor.a = shown;
    }
}
