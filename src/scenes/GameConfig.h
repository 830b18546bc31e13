#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ads/AdsConfig.h"
#include "tracking/TrackingConfig.h"
#include "menus/LinksConfig.h"

// The game's configuration: built-in defaults, overridden by the JSON file given with
// --config, one object per subsystem.
struct GameConfig {
    TrackingConfig tracking;
    AdsConfig ads;
    LinksConfig links;

    // A configuration is a few objects of plain values: anything larger or deeper is no
    // configuration, and deep nesting would exhaust the stack when copied.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;
    static constexpr int MaxNesting = 16;

    // Throws ConfigError naming the file (and the key that is wrong): also for a file that
    // is not a regular one, is too large, nests too deep or holds a number out of range.
    static GameConfig Load(const std::filesystem::path& file);
    // The deepest nesting of objects and arrays in a JSON text (strings skipped).
    static int NestingDepth(std::string_view text);
    // Reads the top-level object (exposed for tests).
    static GameConfig FromJson(const nlohmann::json& root);
};
