/*
 * Turns a JSON file into a GameConfig. Load reads the file up to a size limit, measures its
 * nesting, parses it and passes the root to FromJson, where each subsystem reads its own section.
 * Errors met on the way leave Load as ConfigError with the file's path in front.
 */
#include "scenes/GameConfig.h"

#include <algorithm>

#include "platform/base/Excerpt.h"
#include "platform/base/FileText.h"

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
    FileText read = FileText::Read(file, MaxFileBytes);
    if (!read.error.empty()) throw ConfigError(file.string() + ": " + read.error);
    // The depth is measured on the raw text before parsing, so no value nested too deep is ever
    // built.
    if (NestingDepth(read.text) > MaxNesting)
        throw ConfigError(file.string() + ": nested deeper than " + std::to_string(MaxNesting) + " levels");
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(read.text);
    } catch (const nlohmann::json::exception& e) {
        // Also a number too large for a double ("1e999"), not only bad syntax.
        throw ConfigError(file.string() + ": not valid JSON (" + Excerpt(e.what()) + ")");
    }
    try {
        return FromJson(root);
    } catch (const ConfigError& e) {
        throw ConfigError(file.string() + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        throw ConfigError(file.string() + ": " + Excerpt(e.what()));
    }
}

int GameConfig::NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside a string do not count, and a backslash shields the next character:
        // {"a":"\"["} gives 1, since the escaped quote does not end the string.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            // A surplus closing bracket takes the depth below zero; the parse that follows in Load
            // refuses such text.
            --depth;
        }
    }
    return deepest;
}
