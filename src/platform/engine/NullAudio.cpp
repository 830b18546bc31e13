/*
 * Answers playback queries from start and stop marks plus clip lengths, with no device behind
 * them.
 */
#include "platform/engine/NullAudio.h"

#include "platform/base/Log.h"
#include "platform/engine/AudioSource.h"

void NullAudio::play(AudioSource& source) { markStarted(source, -1); }

void NullAudio::stop(AudioSource& source) { markStopped(source); }

// A marked loop counts as playing if the book has its clip; a 2 s one-shot reads false from
// exactly 2 s.
bool NullAudio::isPlaying(const AudioSource& source) const {
    if (!marked(source)) return false;
    return source.loop ? clips_->contains(source.clip)
                       : now(source) - startedAt(source) < clips_->length(source.clip);
}

float NullAudio::clipLength(const std::string& clip) const { return clips_->length(clip); }

void NullAudio::vibrate() { Log::Info("vibrate"); }
