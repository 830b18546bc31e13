/*
 * Checks that an engine without a sound device still keeps the play state games rely on: whether a
 * clip is playing, how often it was started, how long it is. Time moves only through RunFrames, so
 * a clip ends by its listed length and not by any sound being made.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/engine/AudioSource.h"
#include "support/EngineTestSupport.h"
#include "support/LogCapture.h"

namespace {

// A one-shot of a tenth of a second and a two-second loop; the null device never makes
// their samples.
std::shared_ptr<const ClipBook> TwoClips() {
    auto book = std::make_shared<ClipBook>();
    book->add("click", {0.1f, 8000, nullptr});
    book->add("theme", {2.0f, 8000, nullptr});
    return book;
}

AudioSource& player(Engine& engine, std::string clip, bool loop = false) {
    AudioSource& source = engine.createObject("player").addComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    return source;
}

}  // namespace

TEST(AudioNullDevice, PlaysStopsAndMutesSilentlyAndCountsPlays) {
    Engine engine(EngineOptions::Headless(), {.clips = TwoClips()});
    AudioSource& click = player(engine, "click");
    click.play();
    click.play();
    EXPECT_TRUE(click.isPlaying());
    EXPECT_EQ(click.playCount(), 2);
    // At 60 frames a second ten frames last about 0.17 s, past the click's 0.1 s.
    RunFrames(engine, 10);
    EXPECT_FALSE(click.isPlaying()) << "a one-shot ends after its length";

    AudioSource& theme = player(engine, "theme", true);
    theme.play();
    theme.setMute(true);
    EXPECT_TRUE(theme.mute());
    // Many times the loop's two seconds, so it has come round repeatedly; the play count below
    // still is 1, as it counts calls to play().
    RunFrames(engine, 60 * 20);
    EXPECT_TRUE(theme.isPlaying()) << "a loop plays until stopped";
    theme.stop();
    EXPECT_FALSE(theme.isPlaying());
    EXPECT_EQ(theme.playCount(), 1);
}

TEST(AudioNullDevice, AClipTheBookLacksNeitherPlaysNorHasALength) {
    Engine engine(EngineOptions::Headless(), {.clips = TwoClips()});
    AudioSource& missing = player(engine, "nope");
    missing.play();
    EXPECT_FALSE(missing.isPlaying());
    // An unknown clip has length zero instead of raising an error.
    EXPECT_EQ(engine.audio().clipLength("nope"), 0.0f);
    EXPECT_EQ(engine.audio().clipLength("theme"), 2.0f);
}

TEST(AudioNullDevice, VibrationWithoutAControllerIsALogLine) {
    Engine engine(EngineOptions::Headless());
    LogCapture log;
    engine.audio().vibrate();
    log.stop();
    EXPECT_EQ(log.lines, std::vector<std::string>{"vibrate"});
}
