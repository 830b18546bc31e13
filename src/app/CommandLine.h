#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineOptions.h"
#include "rules/SceneNames.h"
#include "tools/LevelRange.h"
#include "tools/PlayerModel.h"

// The debug log's name, in the log folder (see ParseCommandLine).
inline constexpr const char* LogFileName = "hexpop.log";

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
    // The debug log, and where earlier versions kept it (moved from there once; empty
    // with --data-dir, which holds the log too).
    std::filesystem::path logFile;
    std::filesystem::path formerLogFile;
    bool dataDirGiven = false;  // --data-dir named the folder, not the defaults
    std::optional<int> seeds;      // runs a level per player in the report
    // The players of --player, in order: the report's columns, or the one that autoplays.
    std::vector<PlayerModel> players;
    // Recordings of people playing, for --calibrate to fit a person model to.
    std::vector<std::filesystem::path> calibrate;
    std::filesystem::path edit;    // the layout file the level editor opens (with --report -, plays it)
    std::filesystem::path layouts;  // a folder of designed boards the report rates in place of the levels
    // --fullscreen or --windowed was given: it wins over the stored option.
    bool windowModeChosen = false;
    bool help = false;
    bool version = false;
};

// Parses the command line. A bad flag or value throws std::invalid_argument whose
// message names it. Without --data-dir the saves go to $XDG_DATA_HOME/hexpop and the log to
// $XDG_STATE_HOME/hexpop (see XdgDirs); with no home folder to put them in, it throws too.
LaunchOptions ParseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string UsageText();

// Every flag the parser knows ("--headless", "--frames", ...): the help text, the README and
// the man page each document them all.
std::vector<std::string> FlagNames();
