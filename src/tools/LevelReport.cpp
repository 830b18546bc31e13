/*
 * Measures how the built-in player fares on each level, in two roles. A worker runs Stream, which
 * plays every run in an engine of its own and prints it as one line; the parent runs Write, which
 * starts the workers, reads their lines back, and turns the sorted runs into the report's files.
 * The two sides share nothing but the command line built by workerArgs and the text passed between
 * RunLine and ParseRunLine, so a change to one end needs the matching change at the other.
 */
#include "platform/engine/EngineOptions.h"
#include "tools/LevelReport.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>

#include <unistd.h>

#include "tools/AutoPlayer.h"
#include "platform/base/OutputFile.h"
#include "tools/LevelReportChart.h"
#include "tools/ReportProgress.h"
#include "tools/ReportWorkers.h"
#include "rules/Common.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/json/EventTrace.h"
#include "level/GameManager.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "scenes/PuzzleScenes.h"
#include "scenes/PuzzleWorld.h"
#include "common/Score.h"
#include "common/GameLayers.h"
#include "platform/engine/EngineDriver.h"

namespace LevelReport {
namespace {
constexpr double FrameSeconds = EngineOptions::HeadlessFrameSeconds;

// What a worker for one player and level is given: the same seeds, data folder and
// configuration. A designed board's worker plays it as the editor's prediction does.
std::vector<std::string> workerArgs(const Plan& plan, int player, int level) {
    // The file name "-" makes the worker print run lines in place of writing a report.
    std::vector<std::string> args{"--report", "-"};
    if (plan.boards.empty())
        args.insert(args.end(), {"--levels", std::to_string(level) + "-" + std::to_string(level)});
    else
        args.insert(args.end(), {"--edit", plan.boards[static_cast<std::size_t>(level - 1)]->fileName});
    // The plan's first seed is handed on, not the level's: the worker works out its own seeds with
    // SeedOf, from the same level number.
    args.insert(args.end(), {"--seed", std::to_string(plan.firstSeed), "--seeds", std::to_string(plan.seedsPerLevel),
                             "--player", plan.players[static_cast<std::size_t>(player)].Text()});
    if (plan.handDataDirOn) {
        args.push_back("--data-dir");
        args.push_back(plan.dataDir.string());
    }
    if (!plan.configFile.empty()) {
        args.push_back("--config");
        args.push_back(plan.configFile.string());
    }
    return args;
}
}  // namespace

void UseLayoutsOf(Plan& plan, const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code overload returns false for a path that is missing or cannot be examined, so
    // those cases end in this message too.
    if (!std::filesystem::is_directory(folder, ec)) throw std::runtime_error(folder.string() + " is not a folder");
    // Loading comes before the plan is touched, so a board that fails to load leaves the plan as
    // it was.
    PuzzleWorld world = PuzzleWorld::Load(folder);
    if (world.levels.empty()) throw std::runtime_error(folder.string() + " holds no layout (*.txt)");
    plan.boards = std::move(world.levels);
    // The range is taken from plan.boards, since world.levels has just been moved from.
    plan.levels = {1, static_cast<int>(plan.boards.size())};
}

std::string UnitOf(const Plan& plan) { return plan.boards.empty() ? "level" : "board"; }

std::string RowName(const Plan& plan, int level) {
    // A number outside the boards falls back to the bare number, which keeps the index below in
    // range.
    if (plan.boards.empty() || level < 1 || level > static_cast<int>(plan.boards.size())) return std::to_string(level);
    const BoardLayout& board = *plan.boards[static_cast<std::size_t>(level - 1)];
    // A board without a name goes by its file: "spiral.txt" as board 3 gives "3 spiral".
    const std::string name = board.name.empty() ? std::filesystem::path(board.fileName).stem().string() : board.name;
    return std::to_string(level) + " " + name;
}

std::string TableName(const std::string& chartName) {
    return std::filesystem::path(chartName).replace_extension(".levels.csv").string();
}

std::uint64_t SeedOf(const Plan& plan, int level, int run) {
    // Levels take consecutive blocks of seeds that do not overlap: with firstSeed 1 and 8 seeds a
    // level, level 1 plays 1 to 8 and level 3 plays 17 to 24.
    return plan.firstSeed + static_cast<std::uint64_t>((level - 1) * plan.seedsPerLevel + run);
}

namespace {
// One run of the built-in player in `scene`, from its start to its win, its loss or the frame cap.
Run PlayScene(const LevelTable& table, const GameConfig& config, const Plan& plan, int playerIndex,
              std::string_view scene, int level, std::uint64_t seed) {
    EngineOptions options = EngineOptions::Headless(seed);
    options.dataDir = plan.dataDir;
    // One seed drives both the engine and the player, so a run can be repeated from its seed
    // alone.
    AutoPlayer player(AutoPlayer::Mode::OneLevel, plan.players.at(static_cast<std::size_t>(playerIndex)), seed);
    Engine engine(options, plan.devices());
    // The scenes must be registered before loadSceneNow asks for one by name, and the player is
    // attached first so that it is there from the opening frame.
    RegisterGameScenes(engine, config, table);
    player.attach(engine);
    engine.loadSceneNow(scene);

    Run run{level, seed};
    run.player = playerIndex;
    // Counted before any frame runs, while the whole starting board is still there.
    run.pandas = PandasOnBoard(engine);
    // The listener holds a reference to the local `run`, so it is taken off again once the frames
    // are done.
    engine.service<EventTrace>().listen([&run](const EventTrace::Fields& line) {
        run.aim.read(line);
        if (line.value("event", "") == "push_down") ++run.pushes;
    });
    for (long frame = 0; frame < plan.frameCap && !player.finished(); ++frame) EngineDriver::runFrame(engine, FrameSeconds);
    engine.service<EventTrace>().listen(nullptr);
    // Read before the engine quits; without a Score the run keeps its 0.
    if (const Score* score = Score::instance.get()) run.score = score->score;
    run.shots = player.shotsFired();
    run.undecided = !player.finished();
    // The results are looked at only once the player has finished, as a run stopped by the frame
    // cap may have none. Such a run, like a lost one, keeps secondsToWin at 0.
    if (player.finished() && player.results().front().won) {
        run.won = true;
        // The win screen follows the cleared board after a fixed pause, which is not play.
        run.secondsToWin =
            std::max(0.0, player.results().front().frames * FrameSeconds - GameManager::WinScreenDelay);
    }
    engine.quit();
    return run;
}
}  // namespace

Run PlayOnce(const LevelTable& table, const GameConfig& config, const Plan& plan, int player, int level,
             std::uint64_t seed) {
    return PlayScene(table, config, plan, player, GameSceneNames::Level(level), level, seed);
}

Run PlayLayoutOnce(const LevelTable& table, const GameConfig& config, const Plan& plan, int player,
                   std::uint64_t seed) {
    // The layout must be chosen before PlayScene loads the scene that plays it. The run is
    // numbered level 1, which Write expects from a board's worker.
    ChooseMyLevel(plan.layout);
    return PlayScene(table, config, plan, player, GameSceneNames::MyLevel, 1, seed);
}

std::string RunLine(const Run& run) {
    // With 32-bit ints the longest line is 161 characters: "run", 13 spaces, nine ints of up to
    // 11, two flags, a seed of up to 20 and a double of up to 24. A new field must still fit, or
    // snprintf cuts the line.
    char buffer[200];
    // Seventeen digits give the double back bit for bit.
    std::snprintf(buffer, sizeof buffer, "run %d %llu %d %d %d %d %.17g %d %d %d %d %d %d", run.level,
                  static_cast<unsigned long long>(run.seed), run.won ? 1 : 0, run.shots, run.score, run.pandas,
                  run.secondsToWin, run.aim.shots(), run.aim.inPredictedCell(), run.aim.besideLineEnd(),
                  run.undecided ? 1 : 0, run.pushes, run.player);
    return buffer;
}

std::optional<Run> ParseRunLine(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    Run run;
    int won = 0, aimShots = 0, aimInCell = 0, aimBeside = 0, undecided = 0;
    if (!(in >> word) || word != "run") return std::nullopt;
    // The order must match RunLine's format. A missing or malformed field fails the whole chain,
    // so no half-read run gets out.
    if (!(in >> run.level >> run.seed >> won >> run.shots >> run.score >> run.pandas >> run.secondsToWin >>
          aimShots >> aimInCell >> aimBeside >> undecided >> run.pushes >> run.player))
        return std::nullopt;
    // Flags other than 0 or 1 and extra words after the last field are refused. The test asks for
    // eof() and not for the stream's state, because skipping blanks at the very end can set the
    // fail bit.
    if ((won != 0 && won != 1) || (undecided != 0 && undecided != 1) || !(in >> std::ws).eof()) return std::nullopt;
    run.won = won == 1;
    run.undecided = undecided == 1;
    run.aim = AimTruth(aimShots, aimInCell, aimBeside);
    return run;
}

void Stream(std::ostream& out, const Plan& plan, const GameConfig& config) {
    const LevelTable table = LevelTable::Load(LevelTable::Locate());
    for (int player = 0; player < static_cast<int>(plan.players.size()); ++player) {
        // A layout replaces the level range altogether, and its seeds are those of level 1. Each
        // line is flushed so that the parent can count a run as soon as it ends.
        if (!plan.layout.empty()) {
            for (int i = 0; i < plan.seedsPerLevel; ++i)
                out << RunLine(PlayLayoutOnce(table, config, plan, player, SeedOf(plan, 1, i))) << "\n" << std::flush;
            continue;
        }
        for (int level = plan.levels.first; level <= plan.levels.last; ++level)
            for (int i = 0; i < plan.seedsPerLevel; ++i)
                out << RunLine(PlayOnce(table, config, plan, player, level, SeedOf(plan, level, i))) << "\n"
                    << std::flush;
    }
}

ReportFiles FilesOf(const std::filesystem::path& file, bool designedBoards) {
    std::filesystem::path chart = file;
    chart.replace_extension(".svg");
    // The empty table path tells Write to leave the level table out.
    if (designedBoards) return {file, chart, {}};
    return {file, chart, file.parent_path() / TableName(chart.filename().string())};
}

int Write(const std::filesystem::path& file, const Plan& plan) {
    const int levels = plan.levels.last - plan.levels.first + 1;
    const int players = static_cast<int>(plan.players.size());
    // One job per player and level, its id the index into `jobs` and `of`. The last levels
    // take longest: start them first so no core idles at the end.
    std::vector<std::pair<int, int>> of;
    std::vector<ReportWorkers::Job> jobs;
    for (int level = plan.levels.last; level >= plan.levels.first; --level)
        for (int player = 0; player < players; ++player) {
            // The id is the size of `of` before this job's pair is added, so the two pushes must
            // stay in this order. For levels 1 to 3 and two players, job 0 is level 3 with player
            // 0 and job 5 is level 1 with player 1.
            jobs.push_back({static_cast<int>(of.size()),
                            plan.players[static_cast<std::size_t>(player)].name + " " + UnitOf(plan) + " " +
                                RowName(plan, level),
                            workerArgs(plan, player, level)});
            of.emplace_back(player, level);
        }
    ReportProgress progress(levels * players, levels * players * plan.seedsPerLevel, ::isatty(STDERR_FILENO) == 1,
                            std::cerr);
    std::vector<Run> runs;
    std::map<int, int> runsOf;
    ReportWorkers::Callbacks callbacks;
    callbacks.line = [&](int job, const std::string& line) {
        // A line that is no run, or is for another level, is dropped here; the shortfall then
        // shows in the count that `finished` checks.
        std::optional<Run> run = ParseRunLine(line);
        const auto [player, level] = of[static_cast<std::size_t>(job)];
        // A designed board's worker plays its one board as level 1.
        if (!run || run->level != (plan.boards.empty() ? level : 1)) return;
        // The worker's numbering gives way to the plan's, since a worker knows only one player and
        // calls its board level 1.
        run->level = level;
        run->player = player;
        runs.push_back(*run);
        ++runsOf[job];
        progress.runDone();
    };
    callbacks.finished = [&](int job) {
        // The map yields 0 for a job that sent no run, so a silent worker is caught as well.
        if (runsOf[job] != plan.seedsPerLevel)
            throw std::runtime_error("report worker for " + jobs[static_cast<std::size_t>(job)].name + " gave " +
                                     std::to_string(runsOf[job]) + " runs of " + std::to_string(plan.seedsPerLevel));
        progress.levelDone(jobs[static_cast<std::size_t>(job)].name);
    };
    const int parallel = plan.workers > 0 ? plan.workers : ReportWorkers::CoreCount();
    // No more processes than jobs: 16 cores and 6 jobs start 6.
    ReportWorkers::RunAll(ReportWorkers::SelfPath(), jobs, std::min(parallel, static_cast<int>(jobs.size())),
                          callbacks);
    progress.finish();
    // Summarise keeps each level's runs in seed order, as one process plays them.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        // Workers finish in varying order; this sort makes the report independent of it.
        return std::tie(a.player, a.level, a.seed) < std::tie(b.player, b.level, b.seed);
    });
    const std::vector<Summary> summaries = Summarise(runs, StarPlayer(plan));

    const auto [markdown, chart, table] = FilesOf(file, !plan.boards.empty());
    // All the texts are made before the first file is written, so an exception while making them
    // leaves no partial set of files.
    std::vector<std::pair<std::filesystem::path, std::string>> outputs{
        {markdown, Markdown(summaries, plan, chart.filename().string())}, {chart, LevelReportChart(summaries, plan)}};
    if (!table.empty()) outputs.emplace_back(table, TableWithStars(LevelTable::Load(LevelTable::Locate()), summaries));
    for (const auto& [path, text] : outputs) {
        // WriteWhole returns an empty string on success. The first failure ends the loop, and
        // files already written stay.
        if (std::string problem = OutputFile::WriteWhole(path, text); !problem.empty()) {
            std::cerr << "hexpop: --report: " << problem << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace LevelReport
