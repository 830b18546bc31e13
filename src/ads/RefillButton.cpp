/*
 * Ties a "+" button to a rewarded advert: each frame tints the face and mark by whether the
 * advert's unit is loaded. Press either shows the advert or starts the note's countdown in
 * noteLeft_, which onFrame runs down.
 */
#include "ads/RefillButton.h"

#include "ads/RewardedAdsBase.h"
#include "platform/adservice/AdService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "level/GameManager.h"

bool RefillButton::Ready() const {
    const RewardedAdsBase* ads = advert.get();
    return ads && engine().service<AdService>().loaded(ads->adUnitId());
}

void RefillButton::Press() {
    // The release that pressed it must not also fire the gun.
    if (GameManager::instance) GameManager::instance->GunBlocker();
    if (!Ready()) {
        // Another press while the note is up restarts the full 1.5 seconds.
        noteLeft_ = NoteSeconds;
        showNote(true);
        return;
    }
    showNote(false);
    if (RewardedAdsBase* ads = advert.get()) ads->ShowAd();
}

void RefillButton::onStart() {
    showNote(false);
    onFrame();
}

void RefillButton::onFrame() {
    const Color tint = Ready() ? ReadyTint : WaitingTint;
    if (Image* image = face.get()) image->color = tint;
    if (Text* text = mark.get()) text->color = tint;
    // Past this line a countdown is running, so the note is hidden once, when it reaches zero.
    if (noteLeft_ <= 0.0f) return;
    noteLeft_ -= engine().time().unscaledDeltaTime();
    if (noteLeft_ <= 0.0f) showNote(false);
}

void RefillButton::showNote(bool shown) {
    if (GameObject* n = note.get()) n->setActive(shown);
}
