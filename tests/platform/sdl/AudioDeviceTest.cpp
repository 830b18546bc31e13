/*
 * Plays generated clips through the SDL mixer device, by default on SDL's dummy driver so that no
 * sound hardware is needed. The device and the engine share one ClipBook, whose functions make the
 * samples, and an AudioSource names the clip that play() is to start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/engine/AudioSource.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "support/EngineTestSupport.h"

namespace {

// Half a second of a quiet 440 Hz tone.
std::shared_ptr<const ClipBook> OneTone() {
    auto book = std::make_shared<ClipBook>();
    // The length must fit the samples: 0.5 s at 8000 a second is the 4000 made here. A step of
    // 0.3456 radians is 2 * pi * 440 / 8000.
    book->add("win", {0.5f, 8000, [] {
                          std::vector<float> out(4000);
                          for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.2f * std::sin(0.3456f * i);
                          return out;
                      }});
    return book;
}

}  // namespace

TEST(AudioMixerDevice, PlaysAndStopsOnTheDummyDriver) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto clips = OneTone();
    std::unique_ptr<SdlMixerAudio> mixer = SdlMixerAudio::Open(clips);
    if (!mixer) GTEST_SKIP() << "no SDL sound driver here";
    EXPECT_FLOAT_EQ(mixer->clipLength("win"), 0.5f);
    Engine engine(EngineOptions::Headless(), {.clips = clips});
    AudioSource& cue = engine.createObject("player").addComponent<AudioSource>();
    cue.clip = "win";
    mixer->play(cue);
    EXPECT_TRUE(mixer->isPlaying(cue));
    EXPECT_EQ(cue.playCount(), 1);
    mixer->stop(cue);
    EXPECT_FALSE(mixer->isPlaying(cue));
    cue.clip = "nope";
    mixer->play(cue);
    EXPECT_FALSE(mixer->isPlaying(cue));
    // A play of an unknown clip still counts, though nothing sounds.
    EXPECT_EQ(cue.playCount(), 2);
}

// Clips are made ahead on another thread from the device's opening, or at their first
// play when it has not reached them: either way each is made once, however often it plays.
TEST(AudioMixerDevice, MakesEachClipOnceAheadOrAtItsFirstPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The clip functions may run on the device's thread, so they share ownership of the counts and
    // the mutex and take the lock for each change.
    auto made = std::make_shared<std::map<std::string, int>>();
    auto mutex = std::make_shared<std::mutex>();
    auto book = std::make_shared<ClipBook>();
    for (const char* name : {"click", "theme"})
        book->add(name, {0.25f, 8000, [made, mutex, name] {
                             std::lock_guard lock(*mutex);
                             ++(*made)[name];
                             return std::vector<float>(2000, 0.1f);
                         }});
    {
        std::unique_ptr<SdlMixerAudio> mixer = SdlMixerAudio::Open(book);
        if (!mixer) GTEST_SKIP() << "no SDL sound driver here";
        Engine engine(EngineOptions::Headless(), {.clips = book});
        AudioSource& cue = engine.createObject("player").addComponent<AudioSource>();
        cue.clip = "click";
        for (int i = 0; i < 3; ++i) {
            mixer->play(cue);
            EXPECT_TRUE(mixer->isPlaying(cue)) << "play " << i;
        }
    }
    std::lock_guard lock(*mutex);
    EXPECT_EQ((*made)["click"], 1);
    // This clip is never played, so it is made once if the other thread got to it before the
    // device closed, and otherwise not at all.
    EXPECT_LE((*made)["theme"], 1);
}
