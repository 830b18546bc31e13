#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineOptions.h"
#include "rules/SceneNames.h"
#include "tools/LevelRange.h"

// What `hexpop` was asked to do.
struct LaunchOptions {
    EngineOptions engine;
    std::string scene{GameSceneNames::StartMenu};
    std::filesystem::path config;
    std::filesystem::path input;   // scripted input to feed
    std::filesystem::path record;  // where to write the run's seed, scene and input
    std::filesystem::path replay;  // a recording to run back
    std::filesystem::path trace;   // the game event trace, one JSON object per line
    bool autoplay = false;         // the built-in player plays through the screens
    std::filesystem::path report;  // where to write the level difficulty report
    LevelRange levels;             // the levels the report plays
    // --fullscreen or --windowed was given: it wins over the stored option.
    bool windowModeChosen = false;
    bool help = false;
    bool version = false;
};

// Parses the command line. A bad flag or value throws std::invalid_argument whose
// message names it.
LaunchOptions ParseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string UsageText();

// Every flag the parser knows ("--headless", "--frames", ...): the help text, the README and
// the man page each document them all.
std::vector<std::string> FlagNames();

// $XDG_DATA_HOME/hexpop, else ~/.local/share/hexpop.
std::filesystem::path DefaultDataDir();
