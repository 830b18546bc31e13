#include "level/LevelStars.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"

void LevelStars::Show(int score, int shots) {
    if (level < 1 || shown_) return;
    shown_ = true;
    bool best = BestScores::Record(engine().settings(), level, score);
    BestScores::RecordShots(engine().settings(), level, shots);
    if (Text* t = starsTxt.get()) t->text = BestScores::StarText(BestScores::StarsFor(shots, starShots));
    if (Text* t = newBestTxt.get()) t->text = best ? "New best!" : "";
}
