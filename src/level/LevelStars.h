#pragma once
#include "platform/base/Ref.h"
#include "platform/base/Routine.h"
#include "platform/engine/Behaviour.h"
#include "common/BestScores.h"

class Text;

// The win screen's stars: when the screen shows, the level's score is kept as its best
// when it beats it, "New best!" shows when it is one, and the stars it earns fill one
// after another, each with its sound.
class LevelStars : public Behaviour {
public:
    static constexpr float StarStepSeconds = 0.35f;

    int level = 0;
    BestScores::StarScores starScores{};
    Ref<Text> starsTxt;
    Ref<Text> newBestTxt;

    void Show(int score);

private:
    Routine fillStars(int earned);

    bool shown_ = false;
};
