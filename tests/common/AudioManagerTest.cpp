/*
 * Checks the audio manager's three switches, its theme changes and how its instance is looked up,
 * all on a headless engine. AudioScene stores the switches first and then loads a scene that
 * builds the manager with its players, because the manager reads the store when it is created.
 * Tests then call the manager directly, and run frames only where a delay or a clip's length has
 * to pass. Results are read from play counts, mute flags, the log and the settings store.
 */
#include <gtest/gtest.h>

#include "common/GameLayers.h"
#include "platform/engine/Audio.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "common/AudioManager.h"
#include "rules/OptionKeys.h"
#include "content/GameContent.h"
#include "platform/engine/EngineDriver.h"
#include "support/LogCapture.h"

namespace {
// Each player sits on its own child object named after its clip, so a theme can be muted or
// stopped without touching the others.
Ref<AudioSource> player(Engine& e, GameObject& parent, const char* clip) {
    GameObject& o = e.createObject(clip, &parent);
    auto& source = o.addComponent<AudioSource>();
    source.clip = clip;
    return o.getRef<AudioSource>();
}

// An audio manager object under `name` with both themes and the click cue; sound on,
// vibration off, music as asked, as the player left them in the settings store.
struct AudioScene {
    Engine engine{EngineOptions::Headless(), HeadlessContentDevices()};
    AudioManager* audio = nullptr;

    explicit AudioScene(const char* name = "AudioManager", bool music = true) {
        engine.settings().setInt(OptionKeys::Vibration, 0);
        engine.settings().setInt(OptionKeys::Music, music ? 1 : 0);
        // The builder runs inside loadSceneNow and keeps `this`, so the AudioScene must stay where
        // it was constructed until the load is done.
        engine.addScene("Scene", [this, name](Engine& e) {
            GameObject& holder = e.createObject(name);
            audio = &holder.addComponent<AudioManager>();
            // The players are set after addComponent, yet the game theme is expected to be playing
            // once the scene has loaded, so the manager must start it only after these lines.
            audio->themeMenu = player(e, holder, "theme_menu");
            audio->themeGame = player(e, holder, "theme_game");
            audio->cue(SoundCue::MenuPress) = player(e, holder, "click");
        });
        engine.loadSceneNow("Scene");
    }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame: 0.6 seconds gives 36 frames, enough to
        // pass a 0.5 second delay of 30.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) EngineDriver::runFrame(engine, 1.0 / 60.0);
    }
};
}  // namespace

TEST(AudioSwitches, SoundOffSilencesCuesAndDelayedCuesAskWhenTheWaitEnds) {
    AudioScene scene;
    AudioManager& a = *scene.audio;
    a.PlaySound(a.cue(SoundCue::MenuPress));
    EXPECT_EQ(a.cue(SoundCue::MenuPress)->playCount(), 1);
    // Sound is still on when this cue is queued. The count staying at 1 shows that the switch is
    // asked again when the wait ends, not just at the call.
    a.PlaySoundDelay(a.cue(SoundCue::MenuPress), 0.5f);
    a.ToggleSound();
    a.PlaySound(a.cue(SoundCue::MenuPress));
    scene.seconds(0.6);
    EXPECT_EQ(a.cue(SoundCue::MenuPress)->playCount(), 1) << "sound was off when the wait ended";
}

TEST(AudioSwitches, DetachedPlayPlaysWithSoundOffAndRemovesItself) {
    AudioScene scene;
    AudioManager& a = *scene.audio;
    a.ToggleSound();
    std::size_t before = scene.engine.allObjects().size();
    a.PlaySoundDyn(a.cue(SoundCue::MenuPress));
    std::vector<GameObject*> objects = scene.engine.allObjects();
    // The detached play adds one object, which is expected last in the list. That object carries
    // its own source, so the cue's own player is not used.
    ASSERT_EQ(objects.size(), before + 1);
    AudioSource* temp = objects.back()->getComponent<AudioSource>();
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->playCount(), 1);
    EXPECT_EQ(temp->rollOff, AudioSource::RollOff::Linear);
    EXPECT_FALSE(temp->loop);
    float length = scene.engine.audio().clipLength("click");
    // The extra 0.1 seconds lets the clip finish and the object be removed. `temp` must not be
    // used after this, as its object is gone.
    scene.seconds(length + 0.1);
    EXPECT_EQ(scene.engine.allObjects().size(), before);
}

TEST(AudioSwitches, VibrationFollowsItsSwitchAndTurningItOnVibratesOnce) {
    AudioScene scene;
    AudioManager& a = *scene.audio;
    LogCapture log;
    a.Vibrate();
    EXPECT_EQ(log.count("vibrate"), 0) << "stored off";
    a.ToggleVibrate();
    EXPECT_EQ(log.count("vibrate"), 1) << "turned on: one as feedback";
    a.Vibrate();
    EXPECT_EQ(log.count("vibrate"), 2);
    a.ToggleVibrate();
    a.Vibrate();
    EXPECT_EQ(log.count("vibrate"), 2) << "turning it off does not vibrate, nor does Vibrate while off";
}

TEST(AudioThemes, MusicToggleMutesTheCurrentThemeAndOffKeepsItCurrent) {
    AudioScene scene;
    AudioManager& a = *scene.audio;
    EXPECT_TRUE(a.themeGame->isPlaying()) << "started at creation";
    EXPECT_EQ(a.currentTheme.get(), a.themeGame.get());
    // Switching music off mutes the theme but keeps it current, so switching it on again only has
    // to unmute it.
    a.ToggleMusic();
    EXPECT_TRUE(a.themeGame->mute());
    a.PlayThemeMenu();
    EXPECT_EQ(a.currentTheme.get(), a.themeGame.get()) << "no theme change with music off";
    a.ToggleMusic();
    EXPECT_FALSE(a.themeGame->mute());
    a.PlayThemeMenu();
    EXPECT_TRUE(a.themeMenu->isPlaying());
    EXPECT_FALSE(a.themeGame->isPlaying());
}

// Stored off, the scene's theme never started: turning music on must start it, or the
// player would hear nothing until the next theme change.
TEST(AudioThemes, MusicTurnedOnInASceneThatStartedSilentStartsTheThemeAskedForLast) {
    AudioScene scene("AudioManager", false);
    AudioManager& a = *scene.audio;
    EXPECT_FALSE(a.themeGame->isPlaying());
    // With music off the request starts nothing and leaves no current theme, but it is remembered:
    // the toggle below starts the menu theme rather than the default game theme.
    a.PlayThemeMenu();
    EXPECT_FALSE(a.currentTheme);
    a.ToggleMusic();
    EXPECT_TRUE(a.themeMenu->isPlaying());
    EXPECT_FALSE(a.themeGame->isPlaying());
    EXPECT_EQ(a.currentTheme.get(), a.themeMenu.get());
}

TEST(AudioSwitches, AreReadFromTheStoreAtCreationAndWrittenAtEachFlip) {
    AudioScene scene("AudioManager", false);
    AudioManager& a = *scene.audio;
    EXPECT_TRUE(a.isVolumeSound) << "a missing key reads as on";
    EXPECT_FALSE(a.isVolumeMusic);
    EXPECT_FALSE(a.isVibrate);
    struct Flip {
        void (AudioManager::*toggle)();
        const char* key;
        int stored;
    };
    // The scene starts with sound on and both music and vibration off, so one flip of each must
    // store 0, 1 and 1.
    for (Flip f : {Flip{&AudioManager::ToggleSound, OptionKeys::Sound, 0}, Flip{&AudioManager::ToggleMusic, OptionKeys::Music, 1},
                   Flip{&AudioManager::ToggleVibrate, OptionKeys::Vibration, 1}}) {
        (a.*f.toggle)();
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(scene.engine.settings().getInt(f.key, -1), f.stored) << f.key;
    }
}

TEST(AudioInstance, AudioTestServesTooButAudioManagerWinsAndAnUnloadedOneIsForgotten) {
    Engine engine{EngineOptions::Headless(), HeadlessContentDevices()};
    AudioManager* first = nullptr;
    AudioManager* preferred = nullptr;
    engine.addScene("TestOnly", [&](Engine& e) { first = &e.createObject("AudioTest").addComponent<AudioManager>(); });
    engine.addScene("Both", [&](Engine& e) {
        // The less preferred name is created first, so the lookup cannot pass by simply taking the
        // first manager it meets.
        e.createObject("AudioTest").addComponent<AudioManager>();
        preferred = &e.createObject("AudioManager").addComponent<AudioManager>();
    });
    engine.loadSceneNow("TestOnly");
    EXPECT_EQ(AudioManager::Instance(engine), first);
    // Loading this scene unloads the one that `first` points into, so that pointer must not be
    // used from here on.
    engine.loadSceneNow("Both");
    EXPECT_EQ(AudioManager::Instance(engine), preferred);
}
