#include "scenes/GameConfig.h"

#include <fstream>

#include "platform/json/ConfigSection.h"

GameConfig GameConfig::FromJson(const nlohmann::json& root) {
    GameConfig config;
    ConfigSection top(root, "");
    auto tracking = top.section("tracking");
    config.tracking.read(tracking);
    auto ads = top.section("ads");
    config.ads.read(ads);
    auto links = top.section("links");
    config.links.read(links);
    top.finish();
    return config;
}

GameConfig GameConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ConfigError(file.string() + ": cannot be read");
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw ConfigError(file.string() + ": not valid JSON (" + e.what() + ")");
    }
    try {
        return FromJson(root);
    } catch (const ConfigError& e) {
        throw ConfigError(file.string() + ": " + e.what());
    }
}
