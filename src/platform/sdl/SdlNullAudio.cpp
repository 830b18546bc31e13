/*
 * Makes no sound but keeps each source's start and stop marks, so whether a clip still plays is
 * answered from the time passed since its start.
 */
#include "platform/sdl/SdlNullAudio.h"

#include "platform/engine/AudioSource.h"
#include "platform/base/Log.h"
#include "content/SynthClips.h"

void SdlNullAudio::play(AudioSource& source) { markStarted(source, -1); }

void SdlNullAudio::stop(AudioSource& source) { markStopped(source); }

bool SdlNullAudio::isPlaying(const AudioSource& source) const {
    if (!marked(source)) return false;
    // A marked loop never runs out by time.
    return source.loop ? SynthClips::contains(source.clip)
                       : now(source) - startedAt(source) < SynthClips::length(source.clip);
}

float SdlNullAudio::clipLength(const std::string& clip) const { return SynthClips::length(clip); }

void SdlNullAudio::vibrate() { Log::Write("vibrate"); }
