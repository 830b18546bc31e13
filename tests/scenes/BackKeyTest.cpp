/*
 * Checks what the Escape key does on the level, pause, completed and start screens, and that a
 * level reacts to it on whichever frame it is pressed. Each case builds a fresh headless engine
 * with the real scenes, drives it frame by frame with fed key events, and reads the active scene,
 * the clock and the quit request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/OptionKeys.h"
#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "level/GameManager.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "support/MenuTestSupport.h"
#include "level/ButtonUI.h"
#include "scenes/LevelTable.h"
#include "support/GameDevices.h"

namespace {
// Needs both a stopped clock and a visible pause screen. Scenes without a game manager count as
// not paused.
bool paused(Engine& engine) {
    GameManager* manager = GameManager::instance.get();
    return engine.time().timeScale() == 0.0f && manager && manager->PauseScreen->activeInHierarchy();
}

TEST(BackKey, MeansTheSameThingOnEveryScreen) {
    struct Case {
        const char* scene;
        std::function<void(Engine&)> before;
        const char* sceneAfter;
        bool pausedAfter;
        bool quits;
    };
    // A null step means Escape is pressed straight after loading. Level1 appears twice: from play
    // the key leaves for the level select, from the pause screen it only resumes.
    const Case cases[] = {
        {"Level1", nullptr, "_LevelMenu", false, false},
        {"Level1", [](Engine& e) { e.findObjectOfType<ButtonUI>()->PauseButton(); }, "Level1", false, false},
        {"_GameCompleted", nullptr, "_StartMenu", false, false},
        {"_StartMenu", nullptr, "_StartMenu", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.before ? " (paused)" : ""));
        Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
        engine.application().setBrowserEnabled(false);
        RegisterGameScenes(engine, GameConfig{}, LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
        FrameInput input(engine);
        engine.settings().setInt(OptionKeys::GuideDone, 1);
        engine.loadSceneNow(c.scene);
        input.frame();
        if (c.before) c.before(engine);
        input.frame([](InputFeed& in) { in.keyDown(Key::Escape); });
        input.frame([](InputFeed& in) { in.keyUp(Key::Escape); });
        EXPECT_EQ(engine.activeSceneName(), c.sceneAfter);
        EXPECT_EQ(paused(engine), c.pausedAfter);
        // Quitting is only a request, so the engine can still be examined and the start menu is
        // still the active scene.
        EXPECT_EQ(engine.application().quitRequested(), c.quits);
        if (std::string(c.sceneAfter) == "Level1") {
            // A false result from paused could also mean a hidden screen over a stopped clock, so
            // the speed is checked on its own.
            EXPECT_EQ(engine.time().timeScale(), 1.0f) << "resumed";
        }
    }
}

// At 60 frames a second one frame in six has no fixed step; a press on it counts as well.
TEST(BackKey, APressOnAnyFrameOfALevelLeavesForTheLevelSelect) {
    // Twelve frames cover the pattern of six twice, so the frame without a fixed step is among
    // them wherever it falls.
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE("escape on frame " + std::to_string(frame));
        Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
        RegisterGameScenes(engine, GameConfig{}, LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
        FrameInput input(engine);
        engine.loadSceneNow("Level1");
        for (int i = 0; i < frame; ++i) input.frame();
        input.frame([](InputFeed& in) { in.keyDown(Key::Escape); });
        // No further frame is run, so the press and the scene change must both be done within this
        // one.
        EXPECT_EQ(engine.activeSceneName(), "_LevelMenu");
    }
}
}  // namespace
