/*
 * Sets up the puzzle buttons once at start-up from the stored progress, then only watches the back
 * key and loads scenes. The lock and the best scores are not read again after onStart, so later
 * changes to them show only when it runs anew.
 */
#include "menus/PuzzleSelect.h"

#include <algorithm>
#include <string>

#include "common/BestScores.h"
#include "common/ModalPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "rules/ProgressKeys.h"
#include "rules/SceneNames.h"

void PuzzleSelect::onStart() {
    const Settings& settings = engine().settings();
    lock_ = std::max(1, settings.getInt(ProgressKeys::PuzzleLock, 1));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i].get();
        if (!button) continue;
        const int number = static_cast<int>(i) + 1;
        const bool open = number <= lock_;
        button->interactable = open;
        button->setFace(open ? UnlockSprite : LockSprite);
        Text* stars = i < starTexts.size() ? starTexts[i].get() : nullptr;
        // The button is already set up by now; a missing star line costs only the stars.
        if (!stars) continue;
        const std::string best = ProgressKeys::PuzzleBestShots(number);
        const auto& thresholds = i < starShots.size() ? starShots[i] : std::array<int, 3>{};
        const bool rated = thresholds[0] > 0;
        // The stars are the number of thresholds the best score meets: with 9, 6 and 4 shots, a
        // best of 5 meets the first two and gives two stars. hasKey must come first, since an
        // unplayed puzzle would read as 0 shots and meet all three.
        stars->text = open && rated && settings.hasKey(best)
                          ? BestScores::StarText(static_cast<int>(std::count_if(
                                thresholds.begin(), thresholds.end(),
                                [&](int most) { return settings.getInt(best, 0) <= most; })))
                          : "";
    }
}

void PuzzleSelect::onFrame() {
    // An open panel gets the back key first; the screen is left only when Back reports that none
    // used it.
    if (engine().input().backWentDown() && !ModalPanel::Back(engine())) Menu();
}

void PuzzleSelect::Puzzle(int number) { engine().loadScene(GameSceneNames::Puzzle(number)); }

void PuzzleSelect::Classic() { engine().loadScene(GameSceneNames::LevelMenu); }

void PuzzleSelect::Menu() { engine().loadScene(GameSceneNames::StartMenu); }
