#pragma once
#include <memory>
#include <string>

class AudioSource;

// The sound device (NullAudio on a machine without one: every call succeeds silently).
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(AudioSource& source) = 0;
    virtual void stop(AudioSource& source) = 0;
    virtual void applyMute(AudioSource& source) = 0;
    virtual bool isPlaying(const AudioSource& source) const = 0;
    // Length of a clip in seconds (0 for an unknown clip).
    virtual float clipLength(const std::string& clip) const = 0;
    // A short rumble on an attached game controller, otherwise a log line.
    virtual void vibrate() = 0;
    // Once a frame, on the main thread: a device that opens in the background takes over
    // from here when it is ready.
    virtual void poll() {}

protected:
    // A player's state lives on the player; the devices reach it through these.
    static void markStarted(AudioSource& source, int channel);
    static void markStopped(AudioSource& source);
    // A player already started (and counted) goes on at `channel`.
    static void moveToChannel(AudioSource& source, int channel);
    static bool marked(const AudioSource& source);
    static int channelOf(const AudioSource& source);
    // Game time when the player last started (what the null device measures a clip by).
    static double startedAt(const AudioSource& source);
    static double now(const AudioSource& source);
};
