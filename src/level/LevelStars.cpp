#include "level/LevelStars.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "common/AudioManager.h"

void LevelStars::Show(int score, int shots) {
    if (shown_) return;
    shown_ = true;
    // A designed board (no level number) keeps its fewest shots under keys of its own,
    // which its game manager writes; its stars show all the same.
    if (level >= 1) {
        bool best = BestScores::Record(engine().settings(), level, score);
        BestScores::RecordShots(engine().settings(), level, shots);
        if (Text* t = newBestTxt.get()) t->text = best ? tr("New best!") : Message();
    }
    startRoutine(fillStars(BestScores::StarsFor(shots, starShots)));
}

Routine LevelStars::fillStars(int earned) {
    if (Text* t = starsTxt.get()) t->text = BestScores::StarText(0);
    for (int star = 1; star <= earned; ++star) {
        co_await WaitSeconds{StarStepSeconds};
        if (Text* t = starsTxt.get()) t->text = BestScores::StarText(star);
        if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::Star);
    }
}
