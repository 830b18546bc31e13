#pragma once
#include <string>
#include <string_view>

class Engine;
class LevelTable;
struct GameConfig;

namespace GameSceneNames {
inline constexpr std::string_view StartMenu = "_StartMenu";
inline constexpr std::string_view LevelMenu = "_LevelMenu";
inline constexpr std::string_view MainMenu = "Main Menu";
inline constexpr std::string_view GameCompleted = "_GameCompleted";
// "Level1" .. "Level100".
std::string Level(int number);
// The progression stores positions in this list, and the tracking milestones count
// them: level N stands at N + 2.
inline constexpr int FirstLevelBuildIndex = 3;
// True for every name of the scene list (what --scene may name).
bool IsScene(std::string_view name);
}  // namespace GameSceneNames

// Registers the game's scene list, in build order: the start screen, the level select,
// the menu screen, the 100 levels, then the closing screen that the last level's "next"
// reaches. Reads the level table installed beside the binary; a table that is missing
// or malformed throws std::runtime_error naming the file, line and field.
void RegisterGameScenes(Engine& engine, const GameConfig& config);
void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels);
