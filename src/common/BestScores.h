#pragma once
#include <array>
#include <string>

class Settings;

// Each level's best score, kept in the settings store, and the stars a score earns
// against the level's three star scores (from the level table).
namespace BestScores {

using StarScores = std::array<int, 3>;

// 0 for a level never won.
int Best(const Settings& settings, int level);
// Keeps `score` as the level's best when it beats the best so far; true when it did.
bool Record(Settings& settings, int level, int score);
// 0 to 3: how many of the star scores `score` reaches. A level without star scores
// (all 0) earns none.
int StarsFor(int score, const StarScores& stars);
// Three star glyphs, the earned ones filled: "★★☆".
std::string StarText(int stars);

}  // namespace BestScores
