#include "scenes/GameScenes.h"

#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "scenes/GameCompletedScene.h"
#include "scenes/GameConfig.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/LevelSlot.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PuzzleScenes.h"
#include "scenes/StartMenuScene.h"
#include "scenes/LevelTable.h"
#include "scenes/TrackingObjects.h"

namespace {
// First in every scene, before anything in it can send: play time counts on every screen
// and the address lookup starts with the game.
void addTracking(Engine& engine, const TrackingConfig& config) {
    AddTrackingClient(engine, config);
    AddPostbackSender(engine, config);
}
}  // namespace

void RegisterGameScenes(Engine& engine, const GameConfig& config) {
    const auto table = LevelTable::Locate();
    RegisterGameScenes(engine, config, LevelTable::Load(table), PuzzleWorld::Load(PuzzleWorld::FolderBeside(table)));
}

void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels) {
    RegisterGameScenes(engine, config, levels, PuzzleWorld{});
}

void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels, const PuzzleWorld& puzzles) {
    // The builders run long after registration, so they keep their own copy.
    auto shared = std::make_shared<const GameConfig>(config);
    auto withTracking = [shared](std::function<void(Engine&, const GameConfig&)> build) {
        return [shared, build](Engine& e) {
            addTracking(e, shared->tracking);
            build(e, *shared);
        };
    };
    engine.addScene(std::string(GameSceneNames::StartMenu), withTracking(BuildStartMenuScene));
    engine.addScene(std::string(GameSceneNames::LevelMenu),
                    withTracking([stars = StarScoresOf(levels)](Engine& e, const GameConfig&) { BuildLevelMenuScene(e, stars); }));
    engine.addScene(std::string(GameSceneNames::MainMenu), withTracking(BuildMainMenuScene));
    for (int number = 1; number <= LevelTable::LevelCount; ++number) {
        LevelTableRow row = levels.level(number);
        engine.addScene(GameSceneNames::Level(number), [shared, row](Engine& e) {
            addTracking(e, shared->tracking);
            BuildLevelSlot(e, row, *shared);
        });
    }
    engine.addScene(std::string(GameSceneNames::GameCompleted),
                    withTracking([](Engine& e, const GameConfig&) { BuildGameCompletedScene(e); }));
    RegisterPuzzleScenes(engine, shared, puzzles);
}
