#include "level/LevelStars.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"

void LevelStars::Show(int score) {
    if (level < 1 || shown_) return;
    shown_ = true;
    bool best = BestScores::Record(engine().settings(), level, score);
    if (Text* t = starsTxt.get()) t->text = BestScores::StarText(BestScores::StarsFor(score, starScores));
    if (Text* t = newBestTxt.get()) t->text = best ? tr("New best!") : Message();
}
