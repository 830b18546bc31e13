#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/OutputFile.h"
#include "platform/engine/Engine.h"

// Writes a recording of a run in the scripted-input format: its seed and start scene,
// every input event as it was fed, and the duration of every frame that did not last
// 1/60 s, so a replay runs the very same frames. What is written is handed to the system
// every second of play, so a killed run's recording loses at most its last second, and an
// orderly stop ends it with its "end" line.
class RunRecorder {
public:
    // False, with error() naming the file, when it cannot be written.
    bool open(const std::filesystem::path& file, std::uint64_t seed, const std::string& scene, bool guideSeen);
    // Taps the engine's input and frame clock; `inner` (a replay's clock) decides the
    // durations when set. The recorder must outlive the engine's run.
    void attach(Engine& engine, Engine::FrameClock inner);
    // Stops tapping, before the engine goes, and ends and closes the recording: false, with
    // error() set, when any of it was lost.
    bool detach(Engine& engine);
    const std::string& error() const { return error_; }

private:
    // Frames of play between two hand-overs to the system.
    static constexpr long FlushEveryFrames = 60;

    std::unique_ptr<OutputFile> out_;
    std::string error_;
};
