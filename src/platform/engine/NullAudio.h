#pragma once
#include <memory>

#include "platform/engine/Audio.h"
#include "platform/engine/ClipBook.h"

// The sound device of a machine without one (and of headless runs): nothing is heard,
// but every player keeps its state, and a one-shot clip counts as playing for its
// length in game time, so the game behaves as it would with sound.
class NullAudio : public Audio {
public:
    explicit NullAudio(std::shared_ptr<const ClipBook> clips) : clips_(std::move(clips)) {}

    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void applyMute(AudioSource&) override {}
    bool isPlaying(const AudioSource& source) const override;
    float clipLength(const std::string& clip) const override;
    void vibrate() override;

private:
    std::shared_ptr<const ClipBook> clips_;
};
