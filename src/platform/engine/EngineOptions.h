#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// What the command line tells the engine.
struct EngineOptions {
    // How long every headless frame lasts: runs, recordings and reports count frames by it.
    static constexpr double HeadlessFramesPerSecond = 60.0;
    static constexpr double HeadlessFrameSeconds = 1.0 / HeadlessFramesPerSecond;

    bool headless = false;         // no window, no sound device; every frame lasts 1/60 s
    long maxFrames = -1;           // stop after this many frames (-1: run until quit)
    std::uint64_t seed = 1;
    std::filesystem::path dataDir; // settings.db, hexpop.log, the device identifier
    std::filesystem::path screenshot;  // PNG of the screen after the last frame
    bool fullscreen = false;
    bool platformInput = true;     // false: the window's pointer and keys are ignored (replays)

    // No window, no sound, every frame 1/60 s: tests, tools and the level report.
    static EngineOptions Headless(std::uint64_t seed = 1) {
        EngineOptions o;
        o.headless = true;
        o.seed = seed;
        return o;
    }
};
