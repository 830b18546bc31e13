#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class Settings;

// What the command line tells the engine.
struct EngineOptions {
    bool headless = false;         // no window, no sound device; every frame lasts 1/60 s
    long maxFrames = -1;           // stop after this many frames (-1: run until quit)
    std::uint64_t seed = 1;
    std::filesystem::path dataDir; // settings.db, hexpop.log, the device identifier
    std::filesystem::path screenshot;  // PNG of the screen after the last frame
    bool fullscreen = false;
    bool hasSettingsFile = true;   // false: an in-memory store (tests)
    // When set, makes the settings store in place of the file in dataDir: another storage
    // (a browser's), or one that fails like a full or read-only disk (tests).
    std::function<std::unique_ptr<Settings>()> openSettings;
    bool platformInput = true;     // false: the window's pointer and keys are ignored (replays)

    // No window, no sound, an in-memory settings store: tests, tools and the level report.
    static EngineOptions Headless(std::uint64_t seed = 1) {
        EngineOptions o;
        o.headless = true;
        o.hasSettingsFile = false;
        o.seed = seed;
        return o;
    }
};
