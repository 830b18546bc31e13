#pragma once
#include <memory>
#include <string>

class AudioSource;

// The sound device. Create(true) or a machine without sound gives the null device:
// every call succeeds silently.
class Audio {
public:
    static std::unique_ptr<Audio> Create(bool silent);
    virtual ~Audio() = default;

    virtual void play(AudioSource& source) = 0;
    virtual void stop(AudioSource& source) = 0;
    virtual void applyMute(AudioSource& source) = 0;
    virtual bool isPlaying(const AudioSource& source) const = 0;
    // Length of a clip in seconds (0 for an unknown clip).
    virtual float clipLength(const std::string& clip) const = 0;
    // A short rumble on an attached game controller, otherwise a log line.
    virtual void vibrate() = 0;
};
