#pragma once
#include <string>

// The settings-store keys of the player's progress, kept in the store's file under these
// names: a save from an older build must keep reading.
namespace ProgressKeys {
// The highest level open on the level-select screen (1 when missing).
inline constexpr const char* LevelLock = "LevelLock";
// The last level won, and how many wins there have been.
inline constexpr const char* LevelCleared = "LevelCleared";
inline constexpr const char* LevelClearedCount = "LevelClearedCount";
// Set once the last level is won.
inline constexpr const char* GameCompleted = "GameCompleted";
// The puzzle world's own progress, apart from the classic row's: the highest puzzle open
// (1 when missing) and each puzzle's fewest winning shots (missing before a win).
inline constexpr const char* PuzzleLock = "PuzzleLock";
inline std::string PuzzleBestShots(int puzzle) { return "PuzzleBestShots" + std::to_string(puzzle); }
// An older build's per-level unlock flag, which a progress reset still clears.
inline std::string LevelUnlock(int level) { return "Level" + std::to_string(level) + "Unlock"; }
}  // namespace ProgressKeys
