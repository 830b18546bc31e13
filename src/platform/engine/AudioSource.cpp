#include "platform/engine/AudioSource.h"

#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"

void AudioSource::play() { engine().audio().play(*this); }

void AudioSource::stop() { engine().audio().stop(*this); }

bool AudioSource::isPlaying() const { return engine().audio().isPlaying(*this); }

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    engine().audio().applyMute(*this);
}

// A player that goes with its object must not be left holding a mixing channel.
void AudioSource::onDetach() { engine().audio().stop(*this); }
