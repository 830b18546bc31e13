/*
 * Registers the game's scenes on a headless engine and pins each one to its index, first without
 * puzzles and then with the puzzle world loaded. The classic scenes must keep the same indexes in
 * both, because progression counts on their order; a scene put in before them would shift them
 * all.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "scenes/PuzzleWorld.h"
#include "support/GameDevices.h"

namespace {
TEST(GameSceneList, StandsInTheOrderProgressionCountsOn) {
    Engine engine(EngineOptions::Headless(), HeadlessGameDevices());
    RegisterGameScenes(engine, GameConfig{}, LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
    // Three opening screens, 100 levels and the closing screen make 104; the puzzle menu and the
    // two My Level screens add three even when no puzzles are given.
    ASSERT_EQ(engine.sceneCount(), 107);  // the puzzle screens follow the closing screen
    EXPECT_EQ(engine.sceneIndexOf("_StartMenu"), 0);
    EXPECT_EQ(engine.sceneIndexOf("_LevelMenu"), 1);
    EXPECT_EQ(engine.sceneIndexOf("Main Menu"), 2);
    for (int level = 1; level <= 100; ++level)
        EXPECT_EQ(engine.sceneIndexOf("Level" + std::to_string(level)), GameSceneNames::FirstLevelBuildIndex + level - 1);
    EXPECT_EQ(engine.sceneIndexOf("_GameCompleted"), 103);
}

TEST(GameSceneList, PutsThePuzzleWorldAfterTheClosingScreenAndMovesNoClassicScene) {
    Engine engine(EngineOptions::Headless(), HeadlessGameDevices());
    const std::string data = std::string(HEXPOP_SOURCE_DIR) + "/data/";
    const PuzzleWorld world = PuzzleWorld::Load(data + "layouts");
    ASSERT_EQ(world.levels.size(), 30u);
    RegisterGameScenes(engine, GameConfig{}, LevelTable::Load(data + "levels.csv"), world);
    EXPECT_EQ(engine.sceneIndexOf("Level1"), 3);
    EXPECT_EQ(engine.sceneIndexOf("Level100"), 102);
    EXPECT_EQ(engine.sceneIndexOf("_GameCompleted"), 103);
    EXPECT_EQ(engine.sceneIndexOf("_PuzzleMenu"), 104);
    // Puzzle 1 stands at 105 and puzzle 30 at 134, so the next screen falls on 135.
    for (int puzzle = 1; puzzle <= 30; ++puzzle) EXPECT_EQ(engine.sceneIndexOf("Puzzle" + std::to_string(puzzle)), 104 + puzzle);
    EXPECT_EQ(engine.sceneIndexOf("_MyLevels"), 135);
    EXPECT_EQ(engine.sceneIndexOf("_MyLevel"), 136);
    EXPECT_EQ(engine.sceneCount(), 137);
}
}  // namespace
