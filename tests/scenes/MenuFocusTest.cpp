/*
 * Plays the registered game scenes with keys and pointer and checks where MenuFocus puts the
 * focus, when its marker shows and what a press sets off. Keys go in through FrameInput, and the
 * results are read from the focused object's name and the active scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/GameDevices.h"
#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "support/MenuTestSupport.h"
#include "scenes/LevelTable.h"
#include "menus/MenuFocus.h"

namespace {
class MenuKeys : public ::testing::Test {
protected:
    MenuKeys() {
        engine.application().setBrowserEnabled(false);
        RegisterGameScenes(engine, GameConfig{}, LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
    }
    // Holds the key for one frame and lets it go in the next, so that pressing the same key again
    // counts as a new press.
    void press(Key key) {
        input.frame([key](InputFeed& in) { in.keyDown(key); });
        input.frame([key](InputFeed& in) { in.keyUp(key); });
    }
    // Gives an empty name both when the scene has no MenuFocus and when nothing has the focus.
    std::string focused() {
        MenuFocus* focus = engine.findObjectOfType<MenuFocus>();
        GameObject* on = focus ? focus->focused() : nullptr;
        return on ? on->name() : "";
    }
    bool markerShown() {
        MenuFocus* focus = engine.findObjectOfType<MenuFocus>();
        return focus && focus->marker && focus->marker->activeInHierarchy();
    }

    // The engine must stay declared before the input, which is built from it.
    Engine engine{EngineOptions::Headless(), {.services = GameServices()}};
    FrameInput input{engine};
};
}  // namespace

TEST_F(MenuKeys, ArrowsMoveAVisibleFocusAndEnterPressesIt) {
    engine.loadSceneNow("_StartMenu");
    input.frame();
    EXPECT_FALSE(markerShown());
    // The first key shows the focus on the top button and presses nothing.
    press(Key::Enter);
    EXPECT_EQ(focused(), "PlayButton");
    EXPECT_TRUE(markerShown());
    EXPECT_EQ(engine.activeSceneName(), "_StartMenu");
    press(Key::Down);
    std::string below = focused();
    EXPECT_NE(below, "PlayButton");
    // The pad's keys move the same focus as the arrows.
    press(Key::PadUp);
    EXPECT_EQ(focused(), "PlayButton");
    // The pointer hides it again.
    input.frame([](InputFeed& in) { in.pointerDown({5, 795, 0}); });
    input.frame([](InputFeed& in) { in.pointerUp({5, 795, 0}); });
    EXPECT_FALSE(markerShown());
    // Down only brings the focus back, as the first key did, and PadA then presses it.
    press(Key::Down);
    press(Key::PadA);
    input.frame();
    EXPECT_EQ(engine.activeSceneName(), "_LevelMenu");
}

TEST_F(MenuKeys, TheLevelRowSlidesToTheFocusedLevel) {
    engine.settings().setInt("LevelLock", 40);
    engine.loadSceneNow("_LevelMenu");
    input.frame();
    // The row opens on the page of level 40, and the first key shows the focus on its
    // top-left button.
    press(Key::Down);
    EXPECT_EQ(focused(), "LevelButton_21");
    // Level 21 is at the left edge of its page, so the first step already crosses to the page
    // before.
    for (int i = 0; i < 4; ++i) press(Key::Left);
    // Four to the left of level 21 is level 1, the first button of the first page, now on screen.
    EXPECT_EQ(focused(), "LevelButton_1");
    // With the row still on the second page, this button would be 450 further left, at a negative
    // x.
    float x = engine.findByName("LevelButton_1")->position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 450.0f);
}

TEST_F(MenuKeys, InALevelTheFocusKeepsToAShownPanel) {
    engine.loadSceneNow("Level1");
    input.frame();
    press(Key::Down);
    EXPECT_EQ(focused(), "") << "the arrows aim the gun while nothing is shown";
    press(Key::P);
    GameObject* pause = engine.findByName("PauseScreen");
    ASSERT_TRUE(pause && pause->activeInHierarchy());
    // The first key on the panel again shows the focus without moving it, so Enter presses Resume
    // and hides the panel.
    press(Key::Down);
    EXPECT_EQ(focused(), "ResumeButton");
    press(Key::Enter);
    EXPECT_FALSE(pause->activeInHierarchy());
}
