#pragma once
#include "platform/engine/EngineDevices.h"
#include "platform/engine/EngineOptions.h"

// What a run of the game stands on. Headless: the engine's null devices, with an
// offscreen SDL display when a screenshot is asked for; in a window: the SDL window and
// the SDL_mixer device, which opens while the first frames show (silent, with a log line,
// when no sound device opens). The
// settings live in SettingsFileName in the data directory (in memory without one). Throws std::runtime_error when no
// window or font can be had and SettingsStoreError when no store can be made.
EngineDevices OpenDevices(const EngineOptions& options);

// The settings store's file in the data directory.
inline constexpr const char* SettingsFileName = "settings.db";
