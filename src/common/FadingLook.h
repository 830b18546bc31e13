#pragma once
#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"
#include "platform/engine/Behaviour.h"

class Image;
class Text;

// A short-lived look (a spark, a flash, a score pop-up, a piece of confetti): drifts at
// `velocity` under `gravity` (world units a second), turns at `spin`, grows from
// `fromScale` to `toScale` and fades out over `seconds` of game time, then removes its
// object. Game time, so it stands still under the pause and an advert, like the play.
// It owns nothing; its picture or text is a component of the same object.
class FadingLook : public Behaviour {
public:
    Vec3 velocity{};
    float gravity = 0.0f;
    float spin = 0.0f;
    float seconds = 0.5f;
    float fromScale = 1.0f;
    float toScale = 1.0f;
    // Fully shown for this share of its life before the fade starts.
    float holdShare = 0.0f;
    // Waits this long, hidden, before it shows (a sweep or stars one after another).
    float delay = 0.0f;
    // Counts real time instead: a screen's fade-in, which neither the pause nor the guide
    // may hold.
    bool realTime = false;

    void onCreate() override;
    void onFrame() override;

private:
    void apply(float shown);

    Ref<Image> image_;
    Ref<Text> text_;
    float fromAlpha_ = 1.0f;
    float age_ = 0.0f;
    bool shown_ = false;         // past its delay, placed and shown at least once
    float appliedShown_ = -1.0f;  // the share of its alpha last applied
};
