/*
 * Keeps playback state on the AudioSource, whose private fields this class reaches as a friend;
 * friendship is not inherited, so derived devices go through these helpers.
 */
#include "platform/engine/Audio.h"

#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"

void Audio::markStarted(AudioSource& source, int channel) {
    source.playing_ = true;
    source.channel_ = channel;
    source.startedAt_ = now(source);
    ++source.playCount_;
}

// The start time and play count outlast a stop; -1 is also the channel of a source that has never
// played.
void Audio::markStopped(AudioSource& source) {
    source.playing_ = false;
    source.channel_ = -1;
}

void Audio::moveToChannel(AudioSource& source, int channel) { source.channel_ = channel; }

bool Audio::marked(const AudioSource& source) { return source.playing_; }

int Audio::channelOf(const AudioSource& source) { return source.channel_; }

double Audio::startedAt(const AudioSource& source) { return source.startedAt_; }

double Audio::now(const AudioSource& source) { return source.engine().time().preciseTime(); }
