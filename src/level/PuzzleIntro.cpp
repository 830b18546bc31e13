#include "level/PuzzleIntro.h"

#include <algorithm>

#include "level/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"

namespace {
// The share of the card shown `age` seconds of game time after the level's start.
float ShownShare(float age) {
    return std::clamp(1.0f - (age - PuzzleIntro::ShownSeconds) / PuzzleIntro::FadeSeconds, 0.0f, 1.0f);
}
}  // namespace

void PuzzleIntro::onStart() {
    for (const Ref<Image>& picture : pictures) pictureAlphas_.push_back(picture ? picture->color.a : 1.0f);
    for (const Ref<Text>& text : texts) {
        textAlphas_.push_back(text ? text->color.a : 1.0f);
        outlineAlphas_.push_back(text ? text->outlineColor.a : 1.0f);
    }
}

void PuzzleIntro::onFrame() {
    const GameManager* manager = GameManager::instance.get();
    age_ += engine().time().deltaTime();
    const float shown = ShownShare(age_);
    if (shown <= 0.0f || (manager && manager->ShotsFired() > 0)) {
        engine().destroy(gameObject());
        return;
    }
    if (shown < 1.0f) fade(shown);
}

void PuzzleIntro::fade(float shown) {
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (Image* picture = pictures[i].get()) {
            // Its tint changes every frame from now on: drawn as it is rather than baked anew.
            picture->bake = false;
            picture->color.a = pictureAlphas_[i] * shown;
        }
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (Text* text = texts[i].get()) {
            text->color.a = textAlphas_[i] * shown;
            text->outlineColor.a = outlineAlphas_[i] * shown;
        }
}
