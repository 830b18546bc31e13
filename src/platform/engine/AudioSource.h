#pragma once
#include <string>

#include "platform/engine/Component.h"

// A sound player on an object: a clip (by name: the clips are synthesised at start-up),
// volume, loop, mute and roll-off. Without a sound device it plays silently, keeping
// its state, so tests can see what played.
class AudioSource : public Component {
public:
    enum class RollOff { Logarithmic, Linear };

    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    RollOff rollOff = RollOff::Logarithmic;

    void play();
    void stop();
    bool isPlaying() const;
    bool mute() const { return mute_; }
    void setMute(bool mute);
    // How many times play() started it (tests count cues with it).
    int playCount() const { return playCount_; }

private:
    friend class Audio;
    void onDetach() override;
    bool mute_ = false;
    bool playing_ = false;
    int playCount_ = 0;
    int channel_ = -1;
    double startedAt_ = 0.0;
};
