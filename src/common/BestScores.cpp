#include "common/BestScores.h"

#include "platform/engine/Settings.h"
#include "rules/OptionKeys.h"

namespace BestScores {

int Best(const Settings& settings, int level) { return settings.getInt(OptionKeys::BestScore(level), 0); }

bool Record(Settings& settings, int level, int score) {
    if (settings.hasKey(OptionKeys::BestScore(level)) && score <= Best(settings, level)) return false;
    settings.setInt(OptionKeys::BestScore(level), score);
    return true;
}

int StarsFor(int score, const StarScores& stars) {
    int earned = 0;
    for (int needed : stars)
        if (needed > 0 && score >= needed) ++earned;
    return earned;
}

std::string StarText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += i < stars ? "\u2605" : "\u2606";
    return text;
}

}  // namespace BestScores
