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
// How many levels the game has: "Level1" .. "Level100".
inline constexpr int LevelCount = 100;
std::string Level(int number);
// The progression stores positions in the scene list, and the tracking milestones count
// them: level N stands at N + 2.
inline constexpr int FirstLevelBuildIndex = 3;
}  // namespace GameSceneNames
