#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Engine.h"

// Writes a recording of a run in the scripted-input format: its seed and start scene,
// every input event as it was fed, and the duration of every frame that did not last
// 1/60 s, so a replay runs the very same frames.
class RunRecorder {
public:
    // False when the file cannot be written.
    bool open(const std::filesystem::path& file, std::uint64_t seed, const std::string& scene, bool guideSeen);
    // Taps the engine's input and frame clock; `inner` (a replay's clock) decides the
    // durations when set. The recorder must outlive the engine's run.
    void attach(Engine& engine, Engine::FrameClock inner);
    // Stops tapping, before the engine goes.
    void detach(Engine& engine);

private:
    std::ofstream out_;
};
