#pragma once
#include "rules/SceneNames.h"

class Engine;
class LevelTable;
struct GameConfig;

// Registers the game's scene list, in build order: the start screen, the level select,
// the menu screen, the 100 levels, then the closing screen that the last level's "next"
// reaches. Reads the level table installed beside the binary; a table that is missing
// or malformed throws std::runtime_error naming the file, line and field.
void RegisterGameScenes(Engine& engine, const GameConfig& config);
void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels);
