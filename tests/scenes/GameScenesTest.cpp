#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "support/GameDevices.h"

namespace {
TEST(GameSceneList, StandsInTheOrderProgressionCountsOn) {
    Engine engine(EngineOptions::Headless(), HeadlessGameDevices());
    RegisterGameScenes(engine, GameConfig{}, LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
    ASSERT_EQ(engine.sceneCount(), 104);
    EXPECT_EQ(engine.sceneIndexOf("_StartMenu"), 0);
    EXPECT_EQ(engine.sceneIndexOf("_LevelMenu"), 1);
    EXPECT_EQ(engine.sceneIndexOf("Main Menu"), 2);
    for (int level = 1; level <= 100; ++level)
        EXPECT_EQ(engine.sceneIndexOf("Level" + std::to_string(level)), GameSceneNames::FirstLevelBuildIndex + level - 1);
    EXPECT_EQ(engine.sceneIndexOf("_GameCompleted"), 103);
}
}  // namespace
