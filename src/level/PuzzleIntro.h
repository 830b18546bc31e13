#pragma once
#include <vector>

#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"

class Image;
class Text;

// A designed board's card as its level starts: its name and what it teaches, fully shown
// for ShownSeconds, then faded out over FadeSeconds, and gone at once at the level's first
// shot. Game time, so the pause and an advert hold it with the play. It only looks: it
// takes no press (it holds no button), holds nothing up, reads the game manager's shot
// count and changes nothing of the game. It removes its own object when it goes.
class PuzzleIntro : public Behaviour {
public:
    static constexpr float ShownSeconds = 4.0f;
    static constexpr float FadeSeconds = 0.8f;

    // The card's pictures and texts (on this object or under it), faded together.
    std::vector<Ref<Image>> pictures;
    std::vector<Ref<Text>> texts;

    void onStart() override;
    void onFrame() override;

private:
    void fade(float shown);

    std::vector<float> pictureAlphas_;
    std::vector<float> textAlphas_;
    std::vector<float> outlineAlphas_;
    float age_ = 0.0f;
};
