#include "platform/sdl/SdlMixerAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AudioSource.h"
#include "platform/base/Log.h"
#include "content/SynthClips.h"

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("cannot start SDL audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Write(std::string("cannot open a sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

SdlMixerAudio::SdlMixerAudio() : channelOwners_(Channels, nullptr) {
    Mix_AllocateChannels(Channels);
    for (const std::string& name : SynthClips::names()) {
        std::vector<unsigned char> wav = SynthClips::wav(name);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (chunk)
            chunks_[name] = chunk;
        else
            Log::Write("cannot load clip \"" + name + "\": " + Mix_GetError());
    }
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    if (controller_) SDL_GameControllerClose(controller_);
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::owns(const AudioSource& source) const {
    int channel = channelOf(source);
    return channel >= 0 && channel < Channels && channelOwners_[static_cast<std::size_t>(channel)] == &source;
}

void SdlMixerAudio::setVolume(const AudioSource& source) const {
    int level = source.mute() ? 0 : static_cast<int>(std::lround(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_Volume(channelOf(source), level);
}

void SdlMixerAudio::play(AudioSource& source) {
    stop(source);
    auto it = chunks_.find(source.clip);
    int channel = it == chunks_.end() ? -1 : Mix_PlayChannel(-1, it->second, source.loop ? -1 : 0);
    if (it == chunks_.end()) Log::Write("no clip named \"" + source.clip + "\"");
    markStarted(source, channel);
    if (channel < 0) {
        // Counted as played, but nothing sounds (all channels busy, or no such clip).
        markStopped(source);
        return;
    }
    channelOwners_[static_cast<std::size_t>(channel)] = &source;
    setVolume(source);
}

void SdlMixerAudio::stop(AudioSource& source) {
    if (owns(source)) {
        Mix_HaltChannel(channelOf(source));
        channelOwners_[static_cast<std::size_t>(channelOf(source))] = nullptr;
    }
    markStopped(source);
}

void SdlMixerAudio::applyMute(AudioSource& source) {
    if (owns(source)) setVolume(source);
}

bool SdlMixerAudio::isPlaying(const AudioSource& source) const {
    return marked(source) && owns(source) && Mix_Playing(channelOf(source)) != 0;
}

float SdlMixerAudio::clipLength(const std::string& clip) const { return SynthClips::length(clip); }

void SdlMixerAudio::vibrate() {
    if (controllers_ && !controller_)
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
            if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    if (controller_ && SDL_GameControllerRumble(controller_, 0xC000, 0xC000, 200) == 0) return;
    Log::Write("vibrate");
}
