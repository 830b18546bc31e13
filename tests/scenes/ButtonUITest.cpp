/*
 * Checks the level's buttons and its reaction to losing the window, mainly through the time scale,
 * which is 0 while paused and 1 in play. Buttons are pressed by calling their handlers, except for
 * one test that taps the pause button on screen to prove the tap does not also fire the gun. Scene
 * changes are read after a further frame.
 */
#include <gtest/gtest.h>

#include "support/LevelFixture.h"
#include "level/ButtonUI.h"

TEST(LevelButtons, LeavingTheLevelRestoresNormalSpeedExceptNext) {
    struct Case {
        const char* name;
        void (ButtonUI::*press)();
        const char* scene;
        float timeScale;
    };
    // The clock is stopped before each press, so a 1 afterwards comes from the button. Next is the
    // exception: it changes the scene and leaves the scale at 0.
    const Case cases[] = {
        {"restart", &ButtonUI::RestartButton, "Level1", 1.0f},
        {"home", &ButtonUI::HomeButton, "_StartMenu", 1.0f},
        {"level menu", &ButtonUI::LevelButton, "_LevelMenu", 1.0f},
        {"next", &ButtonUI::NextLevel, "Level2", 0.0f},
    };
    for (const Case& c : cases) {
        LevelFixture level;
        // An empty scene is enough to give the next button somewhere to go.
        level.engine.addScene("Level2", [](Engine&) {});
        ButtonUI& ui = *level.engine.findObjectOfType<ButtonUI>();
        ui.PauseButton();
        (ui.*c.press)();
        level.frame();
        EXPECT_EQ(level.engine.activeSceneName(), c.scene) << c.name;
        EXPECT_EQ(level.engine.time().timeScale(), c.timeScale) << c.name;
    }
}

TEST(LevelButtons, RestartBuildsTheLevelAfresh) {
    LevelFixture level;
    level.score().AddPoint();
    level.engine.findObjectOfType<ButtonUI>()->RestartButton();
    level.frame();
    // The point added before the restart must not carry over, and the gun has to be ready for a
    // first shot.
    EXPECT_EQ(level.score().score, 0);
    EXPECT_TRUE(level.gun().IsGunReady());
}

TEST(LevelButtons, PressingTheOnScreenPauseButtonPausesWithoutFiring) {
    LevelFixture level;
    GameObject* pause = level.engine.findByName("PauseButton");
    ASSERT_NE(pause, nullptr);
    Ball* ball = level.gun().CurrentBullet();
    level.aimAndRelease(pause->position());
    EXPECT_EQ(level.engine.time().timeScale(), 0.0f);
    // The same ball must still be loaded and still hang under the gun's holder; a shot would have
    // changed this.
    EXPECT_EQ(level.gun().CurrentBullet(), ball);
    EXPECT_TRUE(ball->gameObject().parent() == level.gun().BulletTransform.get());
}

// The player cannot play a window they have left: the level waits on its pause screen
// until they resume it, and a level already won or lost is left as it is.
TEST(LevelFocus, LosingTheWindowPausesAPlayedLevelUntilResumed) {
    struct Case {
        const char* name;
        bool lostFirst;
        bool pauses;
    };
    for (Case c : {Case{"played", false, true}, Case{"lost", true, false}}) {
        SCOPED_TRACE(c.name);
        LevelFixture level;
        // The level ends before the focus is lost, so the pause screen must stay hidden and the
        // clock keep running.
        if (c.lostFirst) GameManager::instance->OnGameover();
        level.next([](InputFeed& in) { in.loseFocus(); });
        level.frame();
        const bool paused = level.manager().PauseScreen->activeInHierarchy();
        EXPECT_EQ(paused, c.pauses);
        EXPECT_EQ(level.engine.time().timeScale(), c.pauses ? 0.0f : 1.0f);
        if (!c.pauses) continue;
        level.seconds(2.0);
        EXPECT_TRUE(level.manager().PauseScreen->activeInHierarchy()) << "nothing resumes by itself";
        level.engine.findObjectOfType<ButtonUI>()->ResumeButton();
        // Read without another frame, since resuming restores the speed within the call.
        EXPECT_EQ(level.engine.time().timeScale(), 1.0f);
    }
}
