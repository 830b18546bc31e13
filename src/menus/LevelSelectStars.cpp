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
        const BestScores::StarScores& needed = starScores[static_cast<std::size_t>(i)];
        const Button* button = line->gameObject().parent() ? line->gameObject().parent()->getComponent<Button>() : nullptr;
        bool open = button && button->interactable;
        // A level never won, or one the table gives no stars, shows none.
        bool shown = open && needed[0] > 0 && settings.hasKey(OptionKeys::BestScore(i + 1));
        line->text = shown ? BestScores::StarText(BestScores::StarsFor(BestScores::Best(settings, i + 1), needed)) : "";
    }
}
