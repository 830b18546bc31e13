#pragma once

class Engine;
struct GameConfig;
struct LevelTableRow;

// Builds one level scene from its row of the level table: the playable level, with the
// tracking client and trigger, the postback sender and the adverts that every level holds.
void BuildLevelSlot(Engine& engine, const LevelTableRow& row, const GameConfig& config);

// The adverts every level holds, with the refill controls beside the boosters' counts.
// Call it last, so the refill controls are drawn over the level's own controls.
void AddLevelSlotAdverts(Engine& engine, const GameConfig& config);
