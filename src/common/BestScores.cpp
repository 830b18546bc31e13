/*
 * Keeps per-level records under keys built from the level number and turns shot counts into stars.
 * Record and FewestShots ask whether the key exists, since a default of 0 could not be told from a
 * stored 0.
 */
#include "common/BestScores.h"

#include "platform/engine/Settings.h"
#include "rules/OptionKeys.h"

namespace BestScores {

int Best(const Settings& settings, int level) { return settings.getInt(OptionKeys::BestScore(level), 0); }

bool Record(Settings& settings, int level, int score) {
    // A first score is stored even when it is 0; later, an equal score changes nothing and returns
    // false.
    if (settings.hasKey(OptionKeys::BestScore(level)) && score <= Best(settings, level)) return false;
    settings.setInt(OptionKeys::BestScore(level), score);
    return true;
}

std::optional<int> FewestShots(const Settings& settings, int level) {
    if (!settings.hasKey(OptionKeys::FewestShots(level))) return std::nullopt;
    return settings.getInt(OptionKeys::FewestShots(level), 0);
}

void RecordShots(Settings& settings, int level, int shots) {
    if (std::optional<int> fewest = FewestShots(settings, level); fewest && *fewest <= shots) return;
    settings.setInt(OptionKeys::FewestShots(level), shots);
}

int StarsFor(int shots, const StarShots& stars) {
    // With star shots {30, 20, 12}, 18 shots keep within 30 and 20: two stars.
    int earned = 0;
    for (int most : stars)
        if (most > 0 && shots <= most) ++earned;
    return earned;
}

std::string StarText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += i < stars ? "\u2605" : "\u2606";
    return text;
}

}  // namespace BestScores
