#pragma once
#include "rules/SceneNames.h"

class Engine;
class LevelTable;
struct GameConfig;
struct PuzzleWorld;

// Registers the game's scene list, in build order: the start screen, the level select,
// the menu screen, the 100 levels, then the closing screen that the last level's "next"
// reaches, and after it the puzzle world and the player's own boards (PuzzleScenes.h).
// Reads the level table installed beside the binary and the puzzle world beside it; a
// table or layout that is missing or malformed throws std::runtime_error naming the file,
// line and field.
void RegisterGameScenes(Engine& engine, const GameConfig& config);
// Without a puzzle world, the list ends with the player's own boards after the closing screen.
void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels);
void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels, const PuzzleWorld& puzzles);
