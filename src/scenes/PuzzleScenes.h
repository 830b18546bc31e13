#pragma once
#include <filesystem>
#include <memory>

#include "scenes/PuzzleWorld.h"

struct BoardIntro;
class Engine;
struct GameConfig;

// Registers the scenes that stand after the classic row's closing screen, in this order:
// the puzzle world's select screen "_PuzzleMenu", its puzzles "Puzzle1" .. "PuzzleN" (the
// last one's continue leads back to the select screen), then the player's own boards:
// "_MyLevels", the list of the layouts in the data folder's "levels/", and "_MyLevel",
// which plays the one chosen there. None of them touches the classic row's progress.
void RegisterPuzzleScenes(Engine& engine, std::shared_ptr<const GameConfig> config, const PuzzleWorld& world);

// The layout "_MyLevel" plays when it is next loaded (the list screen sets it, and so do
// the editor and the report's workers, which play a board outside that list).
void ChooseMyLevel(const std::filesystem::path& file);

// A designed board as a level scene, with the adverts every level holds and its card
// saying `intro`; a win's continue leads to `nextScene` (empty: the next scene of the list).
void BuildDesignedLevel(Engine& engine, const std::shared_ptr<const BoardLayout>& layout, const GameConfig& config,
                        const std::string& nextScene, const BoardIntro& intro);
