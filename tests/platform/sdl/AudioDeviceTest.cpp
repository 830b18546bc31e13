#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/AudioSource.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "support/EngineTestSupport.h"
#include "support/LogCapture.h"

namespace {

// Half a second of a quiet 440 Hz tone under each name.
std::shared_ptr<const ClipBook> Tones(std::initializer_list<const char*> names) {
    auto book = std::make_shared<ClipBook>();
    for (const char* name : names)
        book->add(name, {0.5f, 8000, [] {
                             std::vector<float> out(4000);
                             for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.2f * std::sin(0.3456f * i);
                             return out;
                         }});
    return book;
}

// Holds an opening back until the test lets it go (or, should the test fail first, for
// long enough that nothing hangs for good).
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void release() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
    SdlMixerAudio::Opener opener(std::string failure = {}) {
        return [this, failure](int rate, int samples) {
            std::unique_lock lock(mutex);
            opened.wait_for(lock, std::chrono::seconds(30), [this] { return open; });
            return failure.empty() ? SdlMixerAudio::OpenDevice(rate, samples) : failure;
        };
    }
};

// Runs frames (each polls the device) until `done`, for at most ten seconds.
template <class Done>
void RunUntil(Engine& engine, Done&& done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        RunFrames(engine, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

SdlMixerAudio::State RunUntilOpened(Engine& engine, SdlMixerAudio& mixer) {
    RunUntil(engine, [&] { return mixer.state() != SdlMixerAudio::State::Opening; });
    return mixer.state();
}

struct MixerEngine {
    explicit MixerEngine(std::shared_ptr<const ClipBook> clips, SdlMixerAudio::Opener open = SdlMixerAudio::OpenDevice) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto device = std::make_unique<SdlMixerAudio>(clips, std::move(open));
        mixer = device.get();
        engine = std::make_unique<Engine>(EngineOptions::Headless(), EngineDevices{.audio = std::move(device), .clips = clips});
    }
    AudioSource& player(const std::string& clip, bool loop = false) {
        AudioSource& source = engine->createObject("player " + clip).addComponent<AudioSource>();
        source.clip = clip;
        source.loop = loop;
        return source;
    }
    SdlMixerAudio* mixer;
    std::unique_ptr<Engine> engine;
};

}  // namespace

TEST(AudioMixerDevice, PlaysAndStopsOnTheDummyDriver) {
    MixerEngine run(Tones({"win"}));
    if (RunUntilOpened(*run.engine, *run.mixer) != SdlMixerAudio::State::Open) GTEST_SKIP() << "no SDL sound driver here";
    EXPECT_FLOAT_EQ(run.mixer->clipLength("win"), 0.5f);
    AudioSource& cue = run.player("win");
    cue.play();
    EXPECT_TRUE(cue.isPlaying());
    EXPECT_EQ(cue.playCount(), 1);
    cue.stop();
    EXPECT_FALSE(cue.isPlaying());
    cue.clip = "nope";
    cue.play();
    EXPECT_FALSE(cue.isPlaying());
    EXPECT_EQ(cue.playCount(), 2);
}

// Clips are made ahead on another thread from the start, or at their first play when it
// has not reached them: either way each is made once, however often it plays.
TEST(AudioMixerDevice, MakesEachClipOnceAheadOrAtItsFirstPlay) {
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
        MixerEngine run(book);
        if (RunUntilOpened(*run.engine, *run.mixer) != SdlMixerAudio::State::Open) GTEST_SKIP() << "no SDL sound driver here";
        AudioSource& cue = run.player("click");
        for (int i = 0; i < 3; ++i) {
            cue.play();
            EXPECT_TRUE(cue.isPlaying()) << "play " << i;
        }
    }
    std::lock_guard lock(*mutex);
    EXPECT_EQ((*made)["click"], 1);
    EXPECT_LE((*made)["theme"], 1);
}

// While the device opens the game goes on as without one; once it is open, a looping
// player still playing is heard, counted once, and nothing stopped or gone meanwhile is.
TEST(AudioMixerDevice, PlayersStartedWhileTheDeviceOpensAreTakenOverWhenItIsOpen) {
    Gate gate;
    MixerEngine run(Tones({"theme", "click", "hum"}), gate.opener());
    AudioSource& theme = run.player("theme", true);
    AudioSource& click = run.player("click");
    AudioSource& stopped = run.player("hum", true);
    theme.play();
    click.play();
    stopped.play();
    stopped.stop();
    // A looping player whose object goes before the device opens leaves nothing behind.
    GameObject& doomed = run.engine->createObject("doomed");
    AudioSource& gone = doomed.addComponent<AudioSource>();
    gone.clip = "hum";
    gone.loop = true;
    gone.play();
    run.engine->destroy(doomed);
    RunFrames(*run.engine, 2);
    EXPECT_EQ(run.mixer->state(), SdlMixerAudio::State::Opening);
    EXPECT_TRUE(theme.isPlaying());
    EXPECT_TRUE(click.isPlaying()) << "a one-shot plays for its length, silently";
    EXPECT_FALSE(stopped.isPlaying());

    gate.release();
    if (RunUntilOpened(*run.engine, *run.mixer) != SdlMixerAudio::State::Open) GTEST_SKIP() << "no SDL sound driver here";
    // The theme goes on in the mixer once its clip is made; it is the only one heard.
    RunUntil(*run.engine, [] { return Mix_Playing(-1) > 0; });
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(theme.isPlaying());
    EXPECT_EQ(theme.playCount(), 1);
    EXPECT_FALSE(click.isPlaying()) << "a one-shot asked for before the device is not heard late";
    EXPECT_FALSE(stopped.isPlaying());
    click.play();
    EXPECT_TRUE(click.isPlaying());
    EXPECT_EQ(click.playCount(), 2);
}

TEST(AudioMixerDevice, ADeviceThatCannotOpenLeavesTheGameSilentAndSaysSo) {
    LogCapture log;
    Gate gate;
    MixerEngine run(Tones({"theme"}), gate.opener("cannot open a sound device: none here"));
    AudioSource& theme = run.player("theme", true);
    theme.play();
    gate.release();
    EXPECT_EQ(RunUntilOpened(*run.engine, *run.mixer), SdlMixerAudio::State::Silent);
    EXPECT_TRUE(log.has("cannot open a sound device: none here"));
    EXPECT_TRUE(log.has("no sound device: playing silently"));
    EXPECT_TRUE(theme.isPlaying()) << "the null device's players keep their state";
    theme.stop();
    theme.play();
    EXPECT_EQ(theme.playCount(), 2);
}

// The game may end while the device is still opening: the end waits for the open and
// closes what it opened, with the device never taken over.
TEST(AudioMixerDevice, EndingWhileTheDeviceOpensClosesItAfterTheOpen) {
    Gate gate;
    auto run = std::make_unique<MixerEngine>(Tones({"theme"}), gate.opener());
    run->player("theme", true).play();
    std::thread letGo([&gate] { gate.release(); });
    run.reset();
    letGo.join();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer is closed";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
