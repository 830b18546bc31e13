#pragma once
#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"
#include "common/BestScores.h"

class Text;

// The win screen's stars: when the screen shows, the level's score is kept as its best
// when it beats it, the stars it earns are drawn, and "New best!" shows when it is one.
class LevelStars : public Behaviour {
public:
    int level = 0;
    BestScores::StarScores starScores{};
    Ref<Text> starsTxt;
    Ref<Text> newBestTxt;

    void Show(int score);

private:
    bool shown_ = false;
};
