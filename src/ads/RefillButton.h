#pragma once
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"

class Image;
class RewardedAdsBase;
class Text;

// The "+" beside a booster count: plays its rewarded advert when one is ready. While none
// is, the face is drawn dimmed, and a press shows `note` ("No advert available") for a
// moment instead of doing nothing. The note's time is real time: it goes away even while
// the game is paused.
class RefillButton : public Behaviour {
public:
    static constexpr float NoteSeconds = 1.5f;
    static constexpr Color ReadyTint = Color::White();
    static constexpr Color WaitingTint{1.0f, 1.0f, 1.0f, 0.35f};

    Ref<RewardedAdsBase> advert;
    Ref<Image> face;
    Ref<Text> mark;
    Ref<GameObject> note;

    bool Ready() const;
    void Press();

    void onStart() override;
    void onFrame() override;

private:
    void showNote(bool shown);
    float noteLeft_ = 0.0f;
};
