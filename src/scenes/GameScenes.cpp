#include "scenes/GameScenes.h"

#include <memory>

#include "platform/Engine.h"
#include "scenes/GameCompletedScene.h"
#include "scenes/GameConfig.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/LevelSlot.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StartMenuScene.h"
#include "ui/LevelTable.h"

std::string GameSceneNames::Level(int number) { return "Level" + std::to_string(number); }

void RegisterGameScenes(Engine& engine, const GameConfig& config) {
    RegisterGameScenes(engine, config, LevelTable::Load(LevelTable::Locate()));
}

void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels) {
    // The builders run long after registration, so they keep their own copy.
    auto shared = std::make_shared<const GameConfig>(config);
    engine.addScene(std::string(GameSceneNames::StartMenu), [shared](Engine& e) { BuildStartMenuScene(e, *shared); });
    engine.addScene(std::string(GameSceneNames::LevelMenu), [](Engine& e) { BuildLevelMenuScene(e); });
    engine.addScene(std::string(GameSceneNames::MainMenu), [shared](Engine& e) { BuildMainMenuScene(e, *shared); });
    for (int number = 1; number <= LevelTable::LevelCount; ++number) {
        LevelTableRow row = levels.level(number);
        engine.addScene(GameSceneNames::Level(number), [shared, row](Engine& e) { BuildLevelSlot(e, row, *shared); });
    }
    engine.addScene(std::string(GameSceneNames::GameCompleted), [](Engine& e) { BuildGameCompletedScene(e); });
}
