#include <gtest/gtest.h>

#include <cstdlib>

#include "support/EngineTestSupport.h"
#include "platform/engine/Audio.h"
#include "platform/engine/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "content/SynthClips.h"

namespace {

AudioSource& player(Engine& engine, std::string clip, bool loop = false) {
    AudioSource& source = engine.createObject("player").addComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    return source;
}

}  // namespace

TEST(AudioNullDevice, PlaysStopsAndMutesSilentlyAndCountsPlays) {
    Engine engine(EngineOptions::Headless());
    AudioSource& click = player(engine, "click");
    click.play();
    click.play();
    EXPECT_TRUE(click.isPlaying());
    EXPECT_EQ(click.playCount(), 2);
    RunFrames(engine, 10);
    EXPECT_FALSE(click.isPlaying()) << "a one-shot ends after its length";

    AudioSource& theme = player(engine, "theme_game", true);
    theme.play();
    theme.setMute(true);
    EXPECT_TRUE(theme.mute());
    RunFrames(engine, 60 * 20);
    EXPECT_TRUE(theme.isPlaying()) << "a loop plays until stopped";
    theme.stop();
    EXPECT_FALSE(theme.isPlaying());
    EXPECT_EQ(theme.playCount(), 1);
}

TEST(AudioNullDevice, VibrationWithoutAControllerIsALogLine) {
    Engine engine(EngineOptions::Headless());
    std::vector<std::string> lines;
    int id = Log::AddListener([&](std::string_view line) { lines.emplace_back(line); });
    engine.audio().vibrate();
    Log::RemoveListener(id);
    EXPECT_EQ(lines, std::vector<std::string>{"vibrate"});
}

TEST(AudioClips, EveryCueAndThemeIsSynthesisedAtItsLength) {
    Engine engine(EngineOptions::Headless());
    for (const char* clip : {"click", "success", "shoot", "win", "gameover", "warning", "bomb", "theme_menu", "theme_game"}) {
        float length = engine.audio().clipLength(clip);
        EXPECT_GT(length, 0.0f) << clip;
        EXPECT_EQ(SynthClips::samples(clip).size(), static_cast<std::size_t>(length * SynthClips::SampleRate)) << clip;
    }
    EXPECT_GE(engine.audio().clipLength("theme_menu"), 4.0f);
    EXPECT_GE(engine.audio().clipLength("theme_game"), 4.0f);
    EXPECT_EQ(engine.audio().clipLength("nope"), 0.0f);
}

TEST(AudioMixerDevice, PlaysAndStopsOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<Audio> mixer = Audio::Create(false);
    if (!dynamic_cast<SdlMixerAudio*>(mixer.get())) GTEST_SKIP() << "no SDL sound driver here";
    Engine engine(EngineOptions::Headless());
    AudioSource& cue = player(engine, "win");
    mixer->play(cue);
    EXPECT_TRUE(mixer->isPlaying(cue));
    EXPECT_EQ(cue.playCount(), 1);
    mixer->stop(cue);
    EXPECT_FALSE(mixer->isPlaying(cue));
    cue.clip = "nope";
    mixer->play(cue);
    EXPECT_FALSE(mixer->isPlaying(cue));
    EXPECT_EQ(cue.playCount(), 2);
}
