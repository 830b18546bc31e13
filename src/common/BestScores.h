#pragma once
#include <array>
#include <optional>
#include <string>

class Settings;

// Each level's best score and fewest winning shots, kept in the settings store, and the
// stars a win earns against the level's three star shots (from the level table).
namespace BestScores {

// The most shots a win may take for one, two and three stars (falling); all 0 for none.
using StarShots = std::array<int, 3>;

// 0 for a level never won.
int Best(const Settings& settings, int level);
// Keeps `score` as the level's best when it beats the best so far; true when it did.
bool Record(Settings& settings, int level, int score);
// The fewest shots a win of the level took; nothing before a win counted them.
std::optional<int> FewestShots(const Settings& settings, int level);
// Keeps `shots` as the level's fewest when it is fewer than any before.
void RecordShots(Settings& settings, int level, int shots);
// 0 to 3: how many of the star shots a win in `shots` shots keeps within. A level
// without star shots (all 0) earns none.
int StarsFor(int shots, const StarShots& stars);
// Three star glyphs, the earned ones filled: "★★☆".
std::string StarText(int stars);

}  // namespace BestScores
