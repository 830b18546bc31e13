/*
 * Drives the menu scenes of a headless game with simulated taps and key presses, then checks the
 * active scene, button labels, flags and stored settings. The fixture registers the scenes for
 * each test; a test loads one by name and mostly moves on from there through its buttons and the
 * Escape key. The engine, its settings and the current scene carry over from step to step within a
 * test, so the order of the taps matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "support/EngineTestSupport.h"
#include "platform/engine/Text.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "support/MenuTestSupport.h"
#include "common/AudioManager.h"
#include "menus/LevelSelect.h"
#include "scenes/LevelTable.h"
#include "support/GameDevices.h"

namespace {
class MenuScenes : public ::testing::Test {
protected:
    MenuScenes() {
        // Tapping WebsiteButton must not start a real browser on the test machine; the test reads
        // lastOpenedUrl instead.
        engine.application().setBrowserEnabled(false);
        GameConfig config;
        config.links.website = "https://studio.test/";
        // The level table is found from the source folder, so the tests do not depend on the
        // working directory.
        RegisterGameScenes(engine, config, LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
    }

    // A tap where the named button is drawn.
    void tap(const char* name) {
        GameObject* button = engine.findByName(name);
        // A missing button ends only this helper; the calling test runs on and reports its own
        // failures too.
        ASSERT_NE(button, nullptr) << name;
        // Copied before the press, so the release lands on the same point even if the first frame
        // moves or removes the button.
        const Vec3 at = button->position();
        input.frame([at](InputFeed& in) { in.pointerDown(at); });
        input.frame([at](InputFeed& in) { in.pointerUp(at); });
    }
    void press(Key key) {
        input.frame([key](InputFeed& in) { in.keyDown(key); });
        input.frame([key](InputFeed& in) { in.keyUp(key); });
    }
    // Reads the text of the button's first child. Nothing is checked for null, so the button must
    // exist in the current scene.
    std::string labelOf(const char* name) { return engine.findByName(name)->child(0)->getComponent<Text>()->text; }

    // Declared before input, which is built from it: members are destroyed in reverse order, so
    // the engine outlives the input.
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    FrameInput input{engine};
};

TEST_F(MenuScenes, AFreshPlayerGoesFromTheStartScreenToTheFirstLevelOnly) {
    engine.loadSceneNow("_StartMenu");
    tap("PlayButton");
    ASSERT_EQ(engine.activeSceneName(), "_LevelMenu");
    const LevelSelect& select = *engine.findObjectOfType<LevelSelect>();
    EXPECT_EQ(select.LevelLock, 1);
    // The array counts from 0 and the names from 1: LevelButton[1] is the object "LevelButton_2"
    // tapped below.
    EXPECT_TRUE(select.LevelButton[0]->interactable);
    EXPECT_FALSE(select.LevelButton[1]->interactable);

    tap("LevelButton_2");
    EXPECT_EQ(engine.activeSceneName(), "_LevelMenu") << "a locked level cannot be started";
    tap("LevelButton_1");
    EXPECT_EQ(engine.activeSceneName(), "Level1");
}

TEST_F(MenuScenes, TheMenuButtonsAndTheBackKeyGoWhereTheySay) {
    engine.loadSceneNow("_LevelMenu");
    press(Key::Escape);
    EXPECT_EQ(engine.activeSceneName(), "_StartMenu");
    // Checked before QuitButton is tapped at the end of the test, which sets the same flag.
    EXPECT_FALSE(engine.application().quitRequested()) << "the start screen does not quit on back";

    engine.loadSceneNow("_LevelMenu");
    tap("MenuButton");
    ASSERT_EQ(engine.activeSceneName(), "Main Menu");
    tap("WebsiteButton");
    EXPECT_EQ(engine.application().lastOpenedUrl(), "https://studio.test/");
    tap("PlayButton");
    EXPECT_EQ(engine.activeSceneName(), "_LevelMenu");
    tap("PuzzlesButton");
    ASSERT_EQ(engine.activeSceneName(), "_PuzzleMenu") << "the puzzles are a press away from the level select";
    tap("ClassicButton");
    EXPECT_EQ(engine.activeSceneName(), "_LevelMenu");

    engine.loadSceneNow("_GameCompleted");
    tap("StartMenuButton");
    EXPECT_EQ(engine.activeSceneName(), "_StartMenu");
    tap("QuitButton");
    EXPECT_TRUE(engine.application().quitRequested());
}

// The level select's "Options" opens the same options screen as the start screen's, with
// the progression reset a page of it that asks first.
TEST_F(MenuScenes, TheLevelSelectOptionsHoldTheSwitchesAndAResetThatAsksFirst) {
    // Stored before the scene loads, so that level 30 is open. Otherwise the later tap on
    // LevelButton_30 would do nothing for being locked, and would not show that the options screen
    // blocks it.
    engine.settings().setInt("LevelLock", 40);
    engine.loadSceneNow("_LevelMenu");
    auto shown = [&](const char* name) { return engine.findByName(name) != nullptr; };
    tap("OptionButton");
    EXPECT_TRUE(shown("OptionsSymbols") && shown("OptionsKeys") && shown("OptionsReset"));
    EXPECT_FALSE(shown("ResetButton")) << "the reset asks on a page of its own";
    tap("LevelButton_30");
    EXPECT_EQ(engine.activeSceneName(), "_LevelMenu") << "the open screen lets no press through";
    tap("OptionsSymbols");
    EXPECT_EQ(labelOf("OptionsSymbols"), "Colour symbols: on");

    // Cancel and the back key each step back one page; nothing is reset.
    tap("OptionsReset");
    EXPECT_TRUE(shown("ResetButton"));
    EXPECT_FALSE(shown("OptionsSymbols"));
    tap("ResetCancel");
    EXPECT_TRUE(shown("OptionsSymbols"));
    tap("OptionsReset");
    press(Key::Escape);
    EXPECT_TRUE(shown("OptionsSymbols"));
    press(Key::Escape);
    EXPECT_FALSE(shown("OptionsScreen"));
    EXPECT_EQ(engine.activeSceneName(), "_LevelMenu") << "back closed the screen, not the level select";
    EXPECT_EQ(engine.settings().getInt("LevelLock", 0), 40);
    // The first two presses went to the reset page and the options screen; with both gone, this
    // one reaches the level select.
    press(Key::Escape);
    EXPECT_EQ(engine.activeSceneName(), "_StartMenu");

    engine.loadSceneNow("_LevelMenu");
    tap("OptionButton");
    tap("OptionsReset");
    tap("ResetButton");
    EXPECT_EQ(engine.activeSceneName(), "Level1");
    // The default of -1 tells a missing key from a stored one: the reset has to leave a real 0
    // behind.
    EXPECT_EQ(engine.settings().getInt("Level2Unlock", -1), 0);
}

TEST_F(MenuScenes, TheStartScreenSwitchesFlipTheAudioManagersSwitches) {
    engine.loadSceneNow("_StartMenu");
    AudioManager* audio = AudioManager::Instance(engine);
    ASSERT_NE(audio, nullptr);
    // The theme must be playing first, so that the mute checked below applies to music that is
    // running.
    ASSERT_TRUE(audio->themeGame->isPlaying());

    tap("SoundButton");
    EXPECT_FALSE(audio->isVolumeSound);
    EXPECT_EQ(labelOf("SoundButton"), "Sound: off");
    tap("MusicButton");
    EXPECT_FALSE(audio->isVolumeMusic);
    EXPECT_TRUE(audio->themeGame->mute());
    EXPECT_EQ(labelOf("MusicButton"), "Music: off");
    // Two taps switch it off and on again, so flag and label must end where they began.
    tap("VibrateButton");
    tap("VibrateButton");
    EXPECT_TRUE(audio->isVibrate);
    EXPECT_EQ(labelOf("VibrateButton"), "Vibrate: on");
}

TEST_F(MenuScenes, TheMenuBackgroundDriftsWithItsLayers) {
    engine.loadSceneNow("_StartMenu");
    for (int layer = 0; layer < 5; ++layer) {
        GameObject* object = engine.findByName("Layer_" + std::to_string(layer));
        ASSERT_NE(object, nullptr);
        // Layer 0 stands alone; layers 1 to 4 have two children each.
        EXPECT_EQ(object->children().size(), layer == 0 ? 0u : 2u);
    }
    const float before = engine.camera().position().x;
    RunFrames(engine, 60);
    EXPECT_GT(engine.camera().position().x, before);
    press(Key::Right);
    // press has already run two frames, so the picture is read after the key was handled.
    EXPECT_EQ(engine.findByName("Layer_0")->getComponent<Image>()->picture.name, "bg_1_0");
}
}  // namespace
