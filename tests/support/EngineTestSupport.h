#pragma once
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"

// A headless engine with an in-memory settings store: no window, no sound, no files.
inline constexpr double HeadlessFrame = EngineOptions::HeadlessFrameSeconds;

inline void RunFrames(Engine& engine, int frames, double seconds = HeadlessFrame) {
    for (int i = 0; i < frames; ++i) EngineDriver::runFrame(engine, seconds);
}
