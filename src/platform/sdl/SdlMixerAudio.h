#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/base/MadeAhead.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ClipBook.h"

// The sound device through SDL_mixer: the clips of the book are made ahead on a thread
// of their own from the device's opening (so opening waits for none of them), each loaded
// into the mixer the first time it plays, and each play takes a free mixing channel.
class SdlMixerAudio : public Audio {
public:
    // Null (with SDL's reason in the log) when no sound device opens.
    static std::unique_ptr<SdlMixerAudio> Open(std::shared_ptr<const ClipBook> clips);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void applyMute(AudioSource& source) override;
    bool isPlaying(const AudioSource& source) const override;
    float clipLength(const std::string& clip) const override;
    void vibrate() override;

private:
    static constexpr int Channels = 32;
    explicit SdlMixerAudio(std::shared_ptr<const ClipBook> clips);
    // Whether `source` still holds its channel (a finished channel may have gone to another).
    bool owns(const AudioSource& source) const;
    void setVolume(const AudioSource& source) const;
    // The clip made for the mixer; null for a clip the book does not have or the mixer
    // could not load (logged once).
    Mix_Chunk* chunk(const std::string& name);

    std::shared_ptr<const ClipBook> clips_;
    // Each clip as a WAV file in memory, made ahead.
    std::unique_ptr<MadeAhead<std::vector<unsigned char>>> ahead_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::vector<const AudioSource*> channelOwners_;
    SDL_GameController* controller_ = nullptr;
    bool controllers_ = false;
};
