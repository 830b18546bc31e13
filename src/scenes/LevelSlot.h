#pragma once

class Engine;
struct GameConfig;
struct LevelSceneSettings;
struct LevelTableRow;

// Builds one level scene from its row of the level table: the playable level, with the
// tracking client and trigger, the postback sender and the adverts that every level holds.
void BuildLevelSlot(Engine& engine, const LevelTableRow& row, const GameConfig& config);
// The same for any level's settings (a designed board's among them).
void BuildLevelSlot(Engine& engine, const LevelSceneSettings& settings, const GameConfig& config);
