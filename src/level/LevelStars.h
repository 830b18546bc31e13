#pragma once
#include "platform/base/Ref.h"
#include "platform/base/Routine.h"
#include "platform/engine/Behaviour.h"
#include "common/BestScores.h"

class Text;

// The win screen's stars: when the screen shows, the level's score is kept as its best
// when it beats it and the win's shots as its fewest, "New best!" shows when the score is
// a best, and the stars the shots earn fill one after another, each with its sound.
class LevelStars : public Behaviour {
public:
    static constexpr float StarStepSeconds = 0.35f;

    int level = 0;
    BestScores::StarShots starShots{};
    Ref<Text> starsTxt;
    Ref<Text> newBestTxt;

    void Show(int score, int shots);

private:
    Routine fillStars(int earned);

    bool shown_ = false;
};
