#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ads/AdsConfig.h"
#include "tracking/TrackingConfig.h"
#include "ui/LinksConfig.h"

// The game's configuration: built-in defaults, overridden by the JSON file given with
// --config, one object per subsystem.
struct GameConfig {
    TrackingConfig tracking;
    AdsConfig ads;
    LinksConfig links;

    // Throws ConfigError naming the file and the key that is wrong.
    static GameConfig Load(const std::filesystem::path& file);
    // Reads the top-level object (exposed for tests).
    static GameConfig FromJson(const nlohmann::json& root);
};
