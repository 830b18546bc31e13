#pragma once
#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"
#include "common/BestScores.h"

class Text;

// The win screen's stars: when the screen shows, the level's score is kept as its best
// when it beats it and the win's shots as its fewest, the stars the shots earn are
// drawn, and "New best!" shows when the score is a best.
class LevelStars : public Behaviour {
public:
    int level = 0;
    BestScores::StarShots starShots{};
    Ref<Text> starsTxt;
    Ref<Text> newBestTxt;

    void Show(int score, int shots);

private:
    bool shown_ = false;
};
