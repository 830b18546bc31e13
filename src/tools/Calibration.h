#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineDevices.h"
#include "tools/PlayerModel.h"

struct GameConfig;
struct InputScript;
class LevelTable;

// The person model that best explains recordings of real play (`--record`): each
// recording is replayed headless and every plain shot is read as the built-in player
// would have seen it. Think time is the time from a shot's landing to the next press;
// aim noise is the released direction against the middle of the directions that reach
// the cell it settled in; the temperature is the one under which the settled cells are
// likeliest, as a softmax over the player's values of every landing it had, each aimed
// at with that aim noise (so a slip into the next cell is not read as a choice).
namespace Calibration {

// The devices of each replay's headless engine; the application hands in its own.
using Devices = std::function<EngineDevices()>;

// One plain shot as the player faced it.
struct Shot {
    std::optional<double> thinkSeconds;  // none for a level's first shot, or when a push-down came between
    std::optional<double> aimOffsetDegrees;
    std::vector<double> values;  // of every distinct landing
    std::optional<std::size_t> chosen;  // the landing it settled in
    // reach[i][k]: the landing a shot aimed at landing i's middle, turned by Offsets[k],
    // settles in (-1: none of them).
    std::vector<std::vector<int>> reach;
};

// The turns, in degrees, at which the aim around each landing is tried.
std::vector<double> Offsets();

struct Estimate {
    PlayerModel model;
    // One standard deviation of each figure over bootstrap resamples of the shots.
    double thinkSpread = 0.0, logSdSpread = 0.0, noiseSpread = 0.0, temperatureSpread = 0.0;
    int shots = 0;
};

// The shots of one recording, replayed with the level table and configuration given.
std::vector<Shot> Read(const InputScript& recording, const LevelTable& table, const GameConfig& config,
                       const Devices& devices);
// The three parameters (and the think time's spread) from the shots; nothing without any.
std::optional<Estimate> Fit(const std::vector<Shot>& shots);
// The temperature under which the chosen landings are likeliest (0: always the best),
// each landing aimed at with normal aim noise of `noiseDegrees`.
double FitTemperature(const std::vector<Shot>& shots, double noiseDegrees);
std::string Describe(const Estimate& estimate);

// Reads every recording and prints the estimate; 0, or 2 with one line naming a recording
// that cannot be read or holds no shots.
int Run(const std::vector<std::filesystem::path>& recordings, const GameConfig& config, const Devices& devices);

}  // namespace Calibration
