#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/AheadResult.h"
#include "platform/base/MadeAhead.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ClipBook.h"
#include "platform/engine/NullAudio.h"
#include "platform/sdl/MixerLibrary.h"

// The sound device through SDL_mixer. Opening a device can take a long while (a sound
// server that does not answer, a driver that fails slowly), so it opens on a thread of its
// own while the window shows its first frames; the clips of the book are made ahead on
// another from the start, each loaded into the mixer the first time it plays, and each
// play takes a free mixing channel.
//
// Until the device is open, and for good when it cannot be opened (one log line with SDL's
// reason, then "no sound device: playing silently"), every call is the null device's:
// players keep their state and nothing is heard. A looping player still playing when the
// device opens goes on in it, so a scene's theme starts a moment late rather than never; a
// one-shot asked for before then is counted and heard nowhere (it would come late). A loop
// whose clip is still being made waits for it the same way, so no frame waits on a clip.
//
// Who owns what: the opening thread runs the opener alone and touches nothing else of
// this; the main thread makes, polls and destroys this, and calls the mixer only once
// poll() has seen the open finished (handed over under AheadResult's lock). Destroying
// this while the open runs waits for it to end, then closes what it opened.
class SdlMixerAudio : public Audio {
public:
    // Opens the device with SDL's audio part started for it, at `rate` samples a second
    // and `samples` a buffer: empty when it opened, else the log line saying why not
    // (having left SDL's audio part as it found it). Runs on the opening thread.
    using Opener = std::function<std::string(int rate, int samples)>;
    static std::string OpenDevice(int rate, int samples);

    explicit SdlMixerAudio(std::shared_ptr<const ClipBook> clips, Opener open = OpenDevice);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void applyMute(AudioSource& source) override;
    bool isPlaying(const AudioSource& source) const override;
    float clipLength(const std::string& clip) const override;
    void vibrate() override;
    void poll() override;

    enum class State { Opening, Open, Silent };
    State state() const { return state_; }

private:
    static constexpr int Channels = 32;
    // Takes the opener's answer (see Opener): the open device over from the opening thread,
    // or silence for good.
    void settle(const std::string& failure);
    // Whether `source` still holds its channel (a finished channel may have gone to another).
    bool owns(const AudioSource& source) const;
    void setVolume(const AudioSource& source) const;
    // Starts the counted player `source` on a free channel.
    void sound(AudioSource& source);
    // The clip made for the mixer; null for a clip the book does not have or the mixer
    // could not load (logged once).
    Mix_Chunk* chunk(const std::string& name);

    std::shared_ptr<const ClipBook> clips_;
    // Each clip as a WAV file in memory, made ahead.
    std::unique_ptr<MadeAhead<std::vector<unsigned char>>> ahead_;
    // The opener's answer (see Opener), read by poll().
    std::unique_ptr<AheadResult<std::string>> opening_;
    State state_ = State::Opening;
    // The mixer's calls, set when the device is taken over.
    const MixerLibrary* mix_ = nullptr;
    NullAudio silent_;
    // Looping players started while the device was opening or their clip was being made;
    // each leaves at its stop (and so at its object's end), so every one listed is alive.
    std::vector<AudioSource*> waiting_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::vector<const AudioSource*> channelOwners_;
    SDL_GameController* controller_ = nullptr;
    bool controllers_ = false;
};
