#include "platform/sdl/SdlMixerAudio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/sdl/DeviceVibration.h"

namespace {
// One buzz: long enough to feel, short enough not to blur into the next.
constexpr int VibrateMilliseconds = 200;

// Lowest byte first: 300 in 2 bytes is 0x012C and is written as 2C 01.
void putLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// The clip as a 16-bit mono WAV file in memory, for the mixer to load.
std::vector<unsigned char> wav(const ClipBook::Clip& clip) {
    std::vector<float> pcm = clip.samples();
    auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF")) out.push_back(static_cast<unsigned char>(c));
    // The size field leaves out its own 4 bytes and the 4 before them: 100 samples make 200 data
    // bytes, 236 here and a file of 244.
    putLittleEndian(out, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt ")) out.push_back(static_cast<unsigned char>(c));
    putLittleEndian(out, 16, 4);          // format chunk size
    putLittleEndian(out, 1, 2);           // PCM
    putLittleEndian(out, 1, 2);           // mono
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * 2, 4);    // bytes per second
    putLittleEndian(out, 2, 2);           // bytes per frame
    putLittleEndian(out, 16, 2);          // bits per sample
    for (char c : std::string_view("data")) out.push_back(static_cast<unsigned char>(c));
    putLittleEndian(out, dataBytes, 4);
    // 0.5 becomes 16384, written 00 40; -1 becomes -32767, written 01 80.
    for (float s : pcm) putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))), 2);
    return out;
}

}  // namespace

std::string SdlMixerAudio::OpenDevice(int rate, int samples) {
    std::string missing;
    const MixerLibrary* mix = MixerLibrary::Load(missing);
    if (!mix) return "cannot load SDL_mixer: " + missing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("cannot start SDL audio: ") + SDL_GetError();
    if (mix->openAudioDevice(rate, MIX_DEFAULT_FORMAT, 2, samples, nullptr, SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        std::string why = std::string("cannot open a sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    return {};
}

SdlMixerAudio::SdlMixerAudio(std::shared_ptr<const ClipBook> clips, Opener open)
    : clips_(std::move(clips)), silent_(clips_), channelOwners_(Channels, nullptr) {
    // Before the opening thread starts: SDL's parts are started and stopped on one thread at a time.
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Mixing at the clips' own rate spares converting each clip's rate as it is loaded;
    // SDL matches the device to it as it plays. The rate is held even where the device
    // runs at another (a browser's 48 kHz): taking the device's would convert every clip
    // at load, a long stall at start-up on a slow phone.
    int rate = 44100;
    for (const std::string& name : clips_->names())
        if (int own = clips_->find(name)->sampleRate; own > 0) rate = own;
    // A buffer of about 23 ms (1,024 samples at 44.1 kHz) whatever the rate: a sound starts
    // that soon after its play, and closing the device waits no longer than that.
    int samples = 256;
    while (samples * 2 * 44100 <= 1024 * rate) samples *= 2;
    opening_ = std::make_unique<AheadResult<std::string>>([open = std::move(open), rate, samples] {
        std::string failure = open(rate, samples);
        // The opening thread is not SDL's own, so SDL would not free what it keeps for the
        // thread (its error text) when it ends.
        if (AheadThread::Runs()) SDL_TLSCleanup();
        return failure;
    });
    // The longest first: they take the longest to make, and a scene's theme starts with it.
    std::vector<std::string> order = clips_->names();
    std::stable_sort(order.begin(), order.end(),
                     [this](const std::string& a, const std::string& b) { return clips_->length(a) > clips_->length(b); });
    ahead_ = std::make_unique<MadeAhead<std::vector<unsigned char>>>(
        std::move(order), [clips = clips_](const std::string& name) { return wav(*clips->find(name)); });
}

void SdlMixerAudio::poll() {
    if (state_ == State::Opening)
        if (const std::string* failure = opening_->ready()) settle(*failure);
    if (state_ != State::Open) return;
    // Only what plays without waiting: a clip still being made is taken up a frame later.
    std::vector<AudioSource*> ready;
    std::erase_if(waiting_, [&](AudioSource* source) {
        if (ahead_->inHand(source->clip)) return false;
        ready.push_back(source);
        return true;
    });
    for (AudioSource* source : ready) sound(*source);
}

void SdlMixerAudio::settle(const std::string& failure) {
    std::string missing;
    if (failure.empty() && (mix_ = MixerLibrary::Load(missing))) {
        state_ = State::Open;
        mix_->allocateChannels(Channels);
        return;
    }
    Log::Write(failure.empty() ? "cannot load SDL_mixer: " + missing : failure);
    Log::Write("no sound device: playing silently");
    state_ = State::Silent;
    waiting_.clear();
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    const ClipBook::Clip* clip = clips_->find(name);
    if (!clip) return nullptr;
    std::optional<std::vector<unsigned char>> madeAhead = ahead_->take(name);
    std::vector<unsigned char> file = madeAhead ? std::move(*madeAhead) : wav(*clip);
    Mix_Chunk* made = mix_->loadWavRw(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!made) Log::Write("cannot load clip \"" + name + "\": " + Mix_GetError());
    chunks_[name] = made;
    return made;
}

SdlMixerAudio::~SdlMixerAudio() {
    ahead_.reset();
    // An open still under way is waited for and settled as a poll would: what it opened is
    // closed below, a failure logged.
    if (state_ == State::Opening) settle(opening_->finish());
    if (state_ == State::Open) {
        mix_->haltChannel(-1);
        for (auto& [name, made] : chunks_)
            if (made) mix_->freeChunk(made);
        mix_->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (controller_) SDL_GameControllerClose(controller_);
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlMixerAudio::owns(const AudioSource& source) const {
    int channel = channelOf(source);
    return channel >= 0 && channel < Channels && channelOwners_[static_cast<std::size_t>(channel)] == &source;
}

void SdlMixerAudio::setVolume(const AudioSource& source) const {
    int level = source.mute() ? 0 : static_cast<int>(std::lround(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    mix_->volume(channelOf(source), level);
}

void SdlMixerAudio::play(AudioSource& source) {
    stop(source);
    if (!clips_->find(source.clip)) Log::Write("no clip named \"" + source.clip + "\"");
    if (state_ == State::Silent) {
        silent_.play(source);
        return;
    }
    // A loop waits for the device, or for its clip where that is still being made; a
    // one-shot is heard now or, before the device, not at all.
    if (source.loop && (state_ == State::Opening || ahead_->inHand(source.clip))) {
        silent_.play(source);
        waiting_.push_back(&source);
        return;
    }
    if (state_ == State::Opening) {
        silent_.play(source);
        return;
    }
    markStarted(source, -1);
    sound(source);
}

void SdlMixerAudio::sound(AudioSource& source) {
    Mix_Chunk* made = chunk(source.clip);
    int channel = made ? mix_->playChannelTimed(-1, made, source.loop ? -1 : 0, -1) : -1;
    if (channel < 0) {
        // Counted as played, but nothing sounds (all channels busy, or no such clip).
        markStopped(source);
        return;
    }
    moveToChannel(source, channel);
    channelOwners_[static_cast<std::size_t>(channel)] = &source;
    setVolume(source);
}

void SdlMixerAudio::stop(AudioSource& source) {
    std::erase(waiting_, &source);
    if (owns(source)) {
        mix_->haltChannel(channelOf(source));
        channelOwners_[static_cast<std::size_t>(channelOf(source))] = nullptr;
    }
    markStopped(source);
}

void SdlMixerAudio::applyMute(AudioSource& source) {
    if (owns(source)) setVolume(source);
}

bool SdlMixerAudio::isPlaying(const AudioSource& source) const {
    if (state_ != State::Open || std::find(waiting_.begin(), waiting_.end(), &source) != waiting_.end())
        return silent_.isPlaying(source);
    return marked(source) && owns(source) && mix_->playing(channelOf(source)) != 0;
}

float SdlMixerAudio::clipLength(const std::string& clip) const { return clips_->length(clip); }

void SdlMixerAudio::vibrate() {
    if (state_ != State::Open) {
        silent_.vibrate();
        return;
    }
    if (VibrateDevice(VibrateMilliseconds)) return;
    if (controllers_ && !controller_)
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
            if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    if (controller_ && SDL_GameControllerRumble(controller_, 0xC000, 0xC000, VibrateMilliseconds) == 0) return;
    Log::Info("vibrate");
}
