#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/EngineDevices.h"
#include "tools/AimTruth.h"
#include "tools/LevelRange.h"

struct GameConfig;
class LevelTable;

// How hard each level is, measured: the built-in player plays every level several times
// with different seeds, headless, one engine per run started straight in the level, and
// the runs are summed up per level in a Markdown table and a chart. The levels are played
// by worker processes (this binary again, one level each, one per core), so the runs stay
// as independent as separate launches and the table is the one a single process gives.
namespace LevelReport {

struct Plan {
    LevelRange levels;
    int seedsPerLevel = 8;
    std::uint64_t firstSeed = 1;
    // A run still undecided after this many frames counts as lost (5 minutes of play).
    long frameCap = 60L * 300;
    std::filesystem::path dataDir;
    // Whether the workers are told dataDir with --data-dir; not when it is the default, so
    // that they find the default log folder as this process did.
    bool handDataDirOn = true;
    std::filesystem::path configFile;  // handed on to the workers; empty for the defaults
    // Worker processes at once; 0 for one per core.
    int workers = 0;
    // The devices of each run's headless engine; the application hands in its own.
    std::function<EngineDevices()> devices;
};

struct Run {
    int level = 0;
    std::uint64_t seed = 0;
    bool won = false;
    int shots = 0;
    int score = 0;
    int pandas = 0;  // on the board at the start: the pandas a win saves
    double secondsToWin = 0.0;
    AimTruth aim{};
};

struct Summary {
    int level = 0;
    int runs = 0;
    int wins = 0;
    double medianShots = 0.0;
    double medianScore = 0.0;
    double medianPandasSaved = 0.0;       // over the won runs
    std::optional<double> medianTimeToWin;  // seconds of play, over the won runs
    AimTruth aim{};  // over all runs
    // The scores that earn one, two and three stars (see StarScores).
    std::array<int, 3> starScores{};
    double winRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
};

// Each level plays seeds of its own, so levels with the same numbers still show their spread.
std::uint64_t SeedOf(const Plan& plan, int level, int run);
Run PlayOnce(const LevelTable& table, const GameConfig& config, const Plan& plan, int level, std::uint64_t seed);
// The star scores of a level from the bot's scores there: the 25th, 50th and 90th
// percentiles (nearest rank) of its winning scores (of all its scores when it never won),
// rounded to 5 and at least 5 apart, from 5 up; all 0 without any score.
std::array<int, 3> StarScores(std::vector<int> scores);
// One summary per level, in level order.
std::vector<Summary> Summarise(const std::vector<Run>& runs);
// The middle value (the mean of the two middle ones for an even count); 0 when empty.
double Median(std::vector<double> values);
std::string Markdown(const std::vector<Summary>& summaries, const Plan& plan, const std::string& chartName);

// A run as one line of text ("run" and its fields), the way a worker hands it back; the
// reading gives back exactly the run written, or nothing for any other line.
std::string RunLine(const Run& run);
std::optional<Run> ParseRunLine(const std::string& line);

// Plays the plan's levels in this process, writing each run's line to `out` as it ends
// (what a worker does: `hexpop --report -`).
void Stream(std::ostream& out, const Plan& plan, const GameConfig& config);

// The level table `table` with the star scores of the summarised levels put in.
std::string TableWithStars(LevelTable table, const std::vector<Summary>& summaries);

// Plays the plan on worker processes, showing its progress on stderr, and writes `file`
// and its chart (`file` with ".svg"). Returns the exit code: 0, or 1 with a message on
// stderr naming the file that could not be written or the level whose worker failed.
int Write(const std::filesystem::path& file, const Plan& plan);

// The files Write makes for `file`: the table itself, its chart (FILE with .svg) and the
// level table with the star scores (FILE with .levels.csv).
struct ReportFiles {
    std::filesystem::path markdown, chart, table;
};
ReportFiles FilesOf(const std::filesystem::path& file);

}  // namespace LevelReport
