/*
 * Fills the star lines once, at start, from the saved best scores. The button above a text tells
 * whether its level is open, so LevelSelect::onStart() must have set the buttons first. A text
 * without such a button counts as locked and is emptied.
 */
#include "menus/LevelSelectStars.h"

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Text.h"
#include "rules/OptionKeys.h"

void LevelSelectStars::onStart() {
    const Settings& settings = engine().settings();
    for (int i = 0; i < LevelCount; ++i) {
        Text* line = starTexts[static_cast<std::size_t>(i)].get();
        if (!line) continue;
        const BestScores::StarShots& needed = starShots[static_cast<std::size_t>(i)];
        const Button* button = line->gameObject().parent() ? line->gameObject().parent()->getComponent<Button>() : nullptr;
        bool open = button && button->interactable;
        // A level never won since wins counted shots, or one the table gives no stars, shows none.
        const std::optional<int> fewest = BestScores::FewestShots(settings, i + 1);
        // fewest is tested here, so it is dereferenced below only when it holds a number.
        bool shown = open && needed[0] > 0 && fewest;
        line->text = shown ? BestScores::StarText(BestScores::StarsFor(*fewest, needed)) : "";
    }
}
