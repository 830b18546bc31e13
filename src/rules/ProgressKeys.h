#pragma once

// The settings-store keys of the player's progress, kept in the store's file under these
// names: a save from an older build must keep reading.
namespace ProgressKeys {
// The highest level open on the level-select screen (1 when missing).
inline constexpr const char* LevelLock = "LevelLock";
// The last level won, and how many wins there have been.
inline constexpr const char* LevelCleared = "LevelCleared";
inline constexpr const char* LevelClearedCount = "LevelClearedCount";
}  // namespace ProgressKeys
