#pragma once
#include <string>
#include <string_view>

// The names of the game's scenes, which the menus load, the built-in player reads, the
// command line takes and traces carry.
namespace GameSceneNames {
inline constexpr std::string_view StartMenu = "_StartMenu";
inline constexpr std::string_view LevelMenu = "_LevelMenu";
inline constexpr std::string_view MainMenu = "Main Menu";
inline constexpr std::string_view GameCompleted = "_GameCompleted";
// The puzzle world stands after the closing screen, so every scene before it keeps its
// place: its select screen, then "Puzzle1", "Puzzle2", ...
inline constexpr std::string_view PuzzleMenu = "_PuzzleMenu";
std::string Puzzle(int number);
// The player's own boards: the list of the data folder's layouts, and the one being played.
inline constexpr std::string_view MyLevels = "_MyLevels";
inline constexpr std::string_view MyLevel = "_MyLevel";
// How many levels the game has: "Level1" .. "Level100".
inline constexpr int LevelCount = 100;
std::string Level(int number);
// The progression stores positions in the scene list, and the tracking milestones count
// them: level N stands at N + 2.
inline constexpr int FirstLevelBuildIndex = 3;
}  // namespace GameSceneNames
