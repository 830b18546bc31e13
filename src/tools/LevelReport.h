#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/EngineDevices.h"
#include "rules/BoardLayout.h"
#include "tools/AimTruth.h"
#include "tools/LevelRange.h"
#include "tools/PlayerModel.h"

struct GameConfig;
class LevelTable;

// How hard each level is, measured: each player model (PlayerModel) plays every level
// several times with different seeds, headless, one engine per run started straight in
// the level, and the runs are summed up per player and level in a Markdown table and a
// chart. The levels are played by worker processes (this binary again, one player and
// level each, one per core), so the runs stay as independent as separate launches and the
// table is the one a single process gives.
namespace LevelReport {

struct Plan {
    LevelRange levels;
    int seedsPerLevel = 8;
    // The report's columns, in order; every player plays the same seeds.
    std::vector<PlayerModel> players{PlayerModel::Bot(), PlayerModel::Casual()};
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
    // A layout whose board is played in place of the levels (the editor's prediction); its
    // runs count as level 1.
    std::filesystem::path layout;
    // Designed boards rated in place of the levels (--layouts): board N of the report is
    // boards[N - 1], played by a worker as the editor's prediction plays it, so every board
    // plays the same seeds (firstSeed onwards) and its row is what the editor predicts.
    // Empty: the classic levels. Set with UseLayoutsOf.
    std::vector<std::shared_ptr<const BoardLayout>> boards;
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
    // A lost run that was still going at the frame cap (the rest reached the deadline).
    bool undecided = false;
    int pushes = 0;  // push-downs the board took
    int player = 0;  // the index of its player in the plan
};

// A share's 95 % interval (Wilson score), as fractions.
struct Interval {
    double low = 0.0;
    double high = 0.0;
};
Interval Wilson(int successes, int trials);

struct Summary {
    int level = 0;
    int player = 0;
    int runs = 0;
    int wins = 0;
    std::optional<double> medianShotsToWin;  // over the won runs, as the time
    double medianScore = 0.0;               // over all runs
    double medianPandasSaved = 0.0;         // over the won runs
    std::optional<double> medianTimeToWin;  // seconds of play, over the won runs
    int deadlineLosses = 0;
    int undecided = 0;
    std::optional<double> medianPushesAtLoss;  // over the runs the deadline ended
    AimTruth aim{};                            // over all runs
    // The fewest shots for one, two and three stars (see StarShots).
    std::array<int, 3> starShots{};
    double winRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
    Interval winInterval() const { return Wilson(wins, runs); }
};

// Makes the plan rate the designed boards of `folder` ("*.txt", in the order of their
// names) in place of the levels. Throws LayoutError naming the file, line and column of a
// board that cannot be played, or std::runtime_error when the folder holds none.
void UseLayoutsOf(Plan& plan, const std::filesystem::path& folder);
// "level" for the classic levels, "board" for designed boards.
std::string UnitOf(const Plan& plan);
// A row's name: the level's number, or a designed board's number and name.
std::string RowName(const Plan& plan, int level);

// Each level plays seeds of its own, so levels with the same numbers still show their spread.
std::uint64_t SeedOf(const Plan& plan, int level, int run);
Run PlayOnce(const LevelTable& table, const GameConfig& config, const Plan& plan, int player, int level,
             std::uint64_t seed);
// One run of the plan's layout, as "_MyLevel" plays it.
Run PlayLayoutOnce(const LevelTable& table, const GameConfig& config, const Plan& plan, int player,
                   std::uint64_t seed);
// A level's star shots from one player's winning shot counts (all its shot counts when it
// never won): the 75th, 50th and 20th percentiles (nearest rank), so a typical win earns
// one star and a sharp one three; kept falling, the last at least 1; all 0 without any.
std::array<int, 3> StarShots(std::vector<int> shots);
// The player whose runs set the stars: `casual` when the plan plays it, else the first.
int StarPlayer(const Plan& plan);
// One summary per player and level, by player, then level; `starPlayer`'s set the stars of
// every player's summary of the level.
std::vector<Summary> Summarise(const std::vector<Run>& runs, int starPlayer = 0);
// The level table written beside a report: "report.md" gives "report.levels.csv" (named
// from the chart, "report.svg", which the Markdown already knows).
std::string TableName(const std::string& chartName);
// The middle value (the mean of the two middle ones for an even count); 0 when empty.
double Median(std::vector<double> values);
std::string Markdown(const std::vector<Summary>& summaries, const Plan& plan, const std::string& chartName);

// A run as one line of text ("run" and its fields), the way a worker hands it back; the
// reading gives back exactly the run written, or nothing for any other line.
std::string RunLine(const Run& run);
std::optional<Run> ParseRunLine(const std::string& line);

// Plays the plan's levels (or its layout) in this process, writing each run's line to
// `out` as it ends (what a worker does: `hexpop --report -`).
void Stream(std::ostream& out, const Plan& plan, const GameConfig& config);

// The level table `table` with the star shots of the summarised levels put in.
std::string TableWithStars(LevelTable table, const std::vector<Summary>& summaries);

// Plays the plan on worker processes, showing its progress on stderr, and writes `file`
// and its chart (`file` with ".svg"). Returns the exit code: 0, or 1 with a message on
// stderr naming the file that could not be written or the level whose worker failed.
int Write(const std::filesystem::path& file, const Plan& plan);

// The files Write makes for `file`: the table itself, its chart (FILE with .svg) and, for
// the classic levels, the level table with the star shots (FILE with .levels.csv; empty
// for designed boards, whose star shots are their layouts' "stars:" lines).
struct ReportFiles {
    std::filesystem::path markdown, chart, table;
};
ReportFiles FilesOf(const std::filesystem::path& file, bool designedBoards = false);

}  // namespace LevelReport
