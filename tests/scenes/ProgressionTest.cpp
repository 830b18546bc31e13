/*
 * Plays levels to a win, a loss or a reset and counts how many the level select then leaves open.
 * A test enters a level, ends it through the game manager and returns by the level's own button,
 * so the count shows what the saved "LevelLock" became. Settings last for the whole test, and
 * later steps build on the progress of earlier ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "level/GameManager.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "level/ButtonUI.h"
#include "menus/LevelSelect.h"
#include "scenes/LevelTable.h"
#include "support/GameDevices.h"
#include "platform/engine/EngineDriver.h"

namespace {
// The whole game's scene list, played through the game manager's and the buttons' own
// actions, as a player moving between the screens would.
class Progression : public ::testing::Test {
protected:
    Progression() {
        engine.application().setBrowserEnabled(false);
        RegisterGameScenes(engine, GameConfig{},
                           LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
    }

    void enter(int level) {
        engine.loadSceneNow(GameSceneNames::Level(level));
        EngineDriver::runFrame(engine, HeadlessFrame);
    }
    void win() {
        // Needs a level entered first, since the instance is the running level's. The frame after
        // it lets the change to the next level happen.
        GameManager::instance->LevelCleared();
        EngineDriver::runFrame(engine, HeadlessFrame);
    }
    // Back to the level select through the level's own button; returns the open levels.
    int backToTheSelect() {
        engine.findObjectOfType<ButtonUI>()->LevelButton();
        EngineDriver::runFrame(engine, HeadlessFrame);
        EXPECT_EQ(engine.activeSceneName(), GameSceneNames::LevelMenu);
        const LevelSelect& select = *engine.findObjectOfType<LevelSelect>();
        // Counts up from level 1 and stops at the first locked button, so a gap would end the
        // count.
        int open = 0;
        while (open < LevelSelect::LevelCount && select.LevelButton[static_cast<std::size_t>(open)]->interactable) ++open;
        return open;
    }

    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
};

TEST_F(Progression, LevelsOpenOnlyByPlayingAndAReplayLocksNothingAgain) {
    enter(1);
    GameManager::instance->OnGameover();
    EXPECT_EQ(backToTheSelect(), 1) << "entering and losing level 1 opens nothing more";

    enter(1);
    // Each win moves on by itself: 1 to 2, 2 to 3, 3 to 4. The loop variable only counts.
    for (int level = 1; level <= 3; ++level) win();
    EXPECT_EQ(engine.activeSceneName(), "Level4");
    enter(1);
    EXPECT_EQ(backToTheSelect(), 4) << "replaying level 1 keeps levels 2 to 4 open";
    EXPECT_EQ(engine.settings().getInt("LevelLock"), 4);

    // Works because backToTheSelect has left the level select as the active scene.
    engine.findObjectOfType<LevelSelect>()->ResetLevel();
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_EQ(engine.activeSceneName(), "Level1");
    EXPECT_EQ(backToTheSelect(), 1) << "after a reset only level 1 is open";
}

TEST_F(Progression, AWinOpensTheNextLevelAtOnceWhicheverWayThePlayerLeaves) {
    enter(2);
    // Unlike win(), this is followed by leaving through the level's button, so the unlock cannot
    // depend on moving to the next level.
    GameManager::instance->OnWin();
    EXPECT_EQ(backToTheSelect(), 3) << "won level 2, then Back: level 3 stays open";

    enter(1);
    GameManager::instance->OnWin();
    // Level 1 alone would open only level 2; the higher stored 3 is kept.
    EXPECT_EQ(backToTheSelect(), 3) << "winning an earlier level again locks nothing";

    enter(100);
    GameManager::instance->OnWin();
    // One past level 100 would be 101, so the stored value has to stop at 100.
    EXPECT_EQ(engine.settings().getInt("LevelLock"), 100) << "the last level opens no level past the list";
}

TEST_F(Progression, AnOldSaveOneLevelAheadIsReadAsItStands) {
    // Written the old way: the scene position minus 1 on entering level 6.
    engine.settings().setInt("LevelLock", 7);
    enter(6);
    // Entering level 6 neither lowers the stored 7 nor raises it, so seven buttons are open.
    EXPECT_EQ(backToTheSelect(), 7);
}
}  // namespace
