/*
 * Checks that the sound, music and vibration switches outlast scene changes and a restart of the
 * game. Each call to start tears down the running engine and builds a new one over the same
 * settings database, which stands in for closing and reopening the game. The tests flip switches
 * by tapping buttons found by name, then compare the button labels with the state of the audio
 * manager.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/store/SqliteSettingsStorage.h"
#include "support/EngineTestSupport.h"
#include "platform/engine/Text.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "support/MenuTestSupport.h"
#include "common/AudioManager.h"
#include "level/ButtonUI.h"
#include "scenes/LevelTable.h"
#include "support/GameDevices.h"

namespace {
// The game as a player runs it twice: a settings file on disk, kept between the runs.
class SwitchesAcrossRuns : public ::testing::Test {
protected:
    SwitchesAcrossRuns() {
        // Removes what an earlier process with the same id may have left, so the first run starts
        // without settings.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~SwitchesAcrossRuns() override {
        // The engine goes first, so its settings database is no longer in use when the directory
        // is deleted.
        run.reset();
        std::filesystem::remove_all(dir);
    }

    struct Run {
        Engine engine;
        // Declared after the engine it refers to, so it is built later and destroyed earlier.
        FrameInput input{engine};
        Run(EngineOptions options, EngineDevices devices) : engine(std::move(options), std::move(devices)) {
            engine.application().setBrowserEnabled(false);
            RegisterGameScenes(engine, GameConfig{},
                               LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
        }
    };

    void start(const char* scene) {
        // The old run ends before the database is opened again; the new run therefore knows only
        // what reached the disk.
        run.reset();
        EngineOptions options = EngineOptions::Headless();
        options.dataDir = dir;
        EngineDevices devices = HeadlessGameDevices();
        devices.settings = OpenSqliteSettings(dir / "settings.db");
        run = std::make_unique<Run>(options, std::move(devices));
        run->engine.loadSceneNow(scene);
        run->input.frame();
    }
    void tap(const char* name) {
        GameObject* button = run->engine.findByName(name);
        // A failed assertion here leaves only tap, not the test that called it.
        ASSERT_NE(button, nullptr) << name;
        const Vec3 at = button->position();
        // Press and release go into separate frames, so the button sees a full click.
        run->input.frame([at](InputFeed& in) { in.pointerDown(at); });
        run->input.frame([at](InputFeed& in) { in.pointerUp(at); });
    }
    std::string label(const char* name) { return run->engine.findByName(name)->child(0)->getComponent<Text>()->text; }
    // Dereferences the manager unchecked, so call it only in a scene that has one.
    AudioManager& audio() { return *AudioManager::Instance(run->engine); }

    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hexpop-switches-" + std::to_string(::getpid()));
    std::unique_ptr<Run> run;
};

TEST_F(SwitchesAcrossRuns, SurviveASceneChangeAndARestart) {
    start("_StartMenu");
    tap("SoundButton");
    run->engine.loadScene("Level1");
    // The scene asked for above becomes active during this frame.
    run->input.frame();
    ASSERT_EQ(run->engine.activeSceneName(), "Level1");
    EXPECT_FALSE(audio().isVolumeSound) << "turned off on the start screen, off in the level";
    EXPECT_TRUE(audio().isVolumeMusic);

    run->engine.findObjectOfType<ButtonUI>()->PauseButton();
    run->input.frame();
    EXPECT_EQ(label("SoundButton"), "Sound: off");
    tap("MusicButton");
    EXPECT_FALSE(audio().isVolumeMusic);
    EXPECT_TRUE(audio().themeGame->mute());
    EXPECT_EQ(label("MusicButton"), "Music: off");

    start("_StartMenu");
    EXPECT_FALSE(audio().isVolumeSound);
    EXPECT_FALSE(audio().isVolumeMusic);
    // Vibration was not touched, so it shows that saving the other two leaves it on.
    EXPECT_TRUE(audio().isVibrate);
    EXPECT_FALSE(audio().themeGame->isPlaying()) << "music stays off after a restart";
    EXPECT_EQ(label("SoundButton"), "Sound: off");
    EXPECT_EQ(label("MusicButton"), "Music: off");
    tap("MusicButton");
    EXPECT_TRUE(audio().themeGame->isPlaying()) << "turned on again, the menu tune starts";
}

// The level select plays no sound and has no audio manager; its options still show and
// flip the player's switches.
TEST_F(SwitchesAcrossRuns, WorkFromTheLevelSelectThatHasNoAudioManager) {
    start("_LevelMenu");
    tap("OptionButton");
    EXPECT_EQ(label("OptionsSound"), "Sound: on");
    tap("OptionsSound");
    tap("OptionsVibrate");
    EXPECT_EQ(label("OptionsSound"), "Sound: off");
    EXPECT_EQ(label("OptionsMusic"), "Music: on");
    // The choices were made with no audio manager present, so the level's manager must pick them
    // up from what was stored.
    run->engine.loadScene("Level1");
    run->input.frame();
    ASSERT_EQ(run->engine.activeSceneName(), "Level1");
    EXPECT_FALSE(audio().isVolumeSound);
    EXPECT_TRUE(audio().isVolumeMusic);
    EXPECT_FALSE(audio().isVibrate);
}
}  // namespace
