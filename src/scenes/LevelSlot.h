#pragma once

class Engine;
struct GameConfig;
struct LevelTableRow;

// Builds one level scene from its row of the level table.
void BuildLevelSlot(Engine& engine, const LevelTableRow& row, const GameConfig& config);
