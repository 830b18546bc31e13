#include "platform/engine/EngineOptions.h"
#include "tools/LevelReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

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
#include "common/Score.h"
#include "common/GameLayers.h"
#include "platform/engine/EngineDriver.h"

namespace LevelReport {
namespace {
// The level table written beside a report: "report.md" gives "report.levels.csv" (named
// from the chart, "report.svg", which the Markdown already knows).
std::string TableName(const std::string& chartName) {
    return std::filesystem::path(chartName).replace_extension(".levels.csv").string();
}

constexpr double FrameSeconds = EngineOptions::HeadlessFrameSeconds;

// What a worker for one level is given: the same seeds, data folder and configuration.
std::vector<std::string> workerArgs(const Plan& plan, int level) {
    std::vector<std::string> args{"--report", "-", "--levels", std::to_string(level) + "-" + std::to_string(level),
                                  "--seed", std::to_string(plan.firstSeed)};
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

std::string fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string share(int part, int whole) { return whole > 0 ? fixed(100.0 * part / whole, 1) + "%" : "-"; }
}  // namespace

std::uint64_t SeedOf(const Plan& plan, int level, int run) {
    return plan.firstSeed + static_cast<std::uint64_t>((level - 1) * plan.seedsPerLevel + run);
}

Run PlayOnce(const LevelTable& table, const GameConfig& config, const Plan& plan, int level, std::uint64_t seed) {
    EngineOptions options = EngineOptions::Headless(seed);
    options.dataDir = plan.dataDir;
    AutoPlayer player(AutoPlayer::Mode::OneLevel);
    Engine engine(options, plan.devices());
    RegisterGameScenes(engine, config, table);
    player.attach(engine);
    engine.loadSceneNow(GameSceneNames::Level(level));

    Run run{level, seed};
    run.pandas = PandasOnBoard(engine);
    engine.service<EventTrace>().listen([&run](const EventTrace::Fields& line) { run.aim.read(line); });
    for (long frame = 0; frame < plan.frameCap && !player.finished(); ++frame) EngineDriver::runFrame(engine, FrameSeconds);
    engine.service<EventTrace>().listen(nullptr);
    if (const Score* score = Score::instance.get()) run.score = score->score;
    run.shots = player.shotsFired();
    if (player.finished() && player.results().front().won) {
        run.won = true;
        // The win screen follows the cleared board after a fixed pause, which is not play.
        run.secondsToWin =
            std::max(0.0, player.results().front().frames * FrameSeconds - GameManager::WinScreenDelay);
    }
    engine.quit();
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

std::array<int, 3> StarScores(std::vector<int> scores) {
    constexpr int Step = 5;
    constexpr std::array<int, 3> Percentiles{25, 50, 90};
    std::array<int, 3> stars{};
    if (scores.empty()) return stars;
    std::sort(scores.begin(), scores.end());
    int floor = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Nearest rank: the smallest score with at least p percent of the scores at or below it.
        std::size_t rank = (static_cast<std::size_t>(Percentiles[i]) * scores.size() + 99) / 100;
        int score = scores[std::max<std::size_t>(rank, 1) - 1];
        int rounded = (score + Step / 2) / Step * Step;
        stars[i] = std::max(rounded, floor + Step);
        floor = stars[i];
    }
    return stars;
}

std::vector<Summary> Summarise(const std::vector<Run>& runs) {
    std::map<int, std::vector<const Run*>> byLevel;
    for (const Run& run : runs) byLevel[run.level].push_back(&run);
    std::vector<Summary> out;
    for (const auto& [level, levelRuns] : byLevel) {
        Summary s;
        s.level = level;
        s.runs = static_cast<int>(levelRuns.size());
        std::vector<double> shots, scores, pandas, times;
        std::vector<int> allScores, winningScores;
        for (const Run* r : levelRuns) {
            shots.push_back(r->shots);
            scores.push_back(r->score);
            allScores.push_back(r->score);
            s.aim += r->aim;
            if (!r->won) continue;
            ++s.wins;
            winningScores.push_back(r->score);
            pandas.push_back(r->pandas);
            times.push_back(r->secondsToWin);
        }
        s.medianShots = Median(shots);
        s.medianScore = Median(scores);
        s.medianPandasSaved = Median(pandas);
        if (!times.empty()) s.medianTimeToWin = Median(times);
        s.starScores = StarScores(winningScores.empty() ? allScores : winningScores);
        out.push_back(s);
    }
    return out;
}

std::string Markdown(const std::vector<Summary>& summaries, const Plan& plan, const std::string& chartName) {
    std::ostringstream md;
    md << "# hexpop level difficulty\n\n"
       << "Levels " << plan.levels.first << " to " << plan.levels.last << ", " << plan.seedsPerLevel
       << " runs each (level N plays seeds " << plan.firstSeed << " + (N - 1) x " << plan.seedsPerLevel << " onwards"
       << "), played headless by the built-in player; a run still going after " << plan.frameCap
       << " frames counts as lost.\n"
       << "Shots and score are medians over all runs; pandas saved and time to win over the won runs.\n"
       << "Aim truth, over the plain shots of all runs: the share that settled in the cell the aiming line foresaw, "
       << "and the share that settled beside the ball the line ended on (in the top row when it ended under the "
       << "ceiling).\n"
       << "Stars: the scores that earn one, two and three stars, the 25th, 50th and 90th percentiles of the winning "
       << "scores (of all scores where no run won), rounded to 5; the table beside this one ("
       << TableName(chartName) << ") is the level table with them put in.\n\n"
       << "| Level | Win rate | Median shots | Median score | Pandas saved | Median time to win (s) | Aim truth: cell | "
       << "Aim truth: beside | Stars at |\n"
       << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    AimTruth all;
    for (const Summary& s : summaries) {
        md << "| " << s.level << " | " << fixed(100.0 * s.winRate(), 0) << "% (" << s.wins << "/" << s.runs << ") | "
           << fixed(s.medianShots, 1) << " | " << fixed(s.medianScore, 1) << " | "
           << (s.wins > 0 ? fixed(s.medianPandasSaved, 1) : "-") << " | "
           << (s.medianTimeToWin ? fixed(*s.medianTimeToWin, 1) : "-") << " | "
           << share(s.aim.inPredictedCell(), s.aim.shots()) << " | " << share(s.aim.besideLineEnd(), s.aim.shots())
           << " | " << s.starScores[0] << " / " << s.starScores[1] << " / " << s.starScores[2] << " |\n";
        all += s.aim;
    }
    md << "\nAim truth over all " << all.shots() << " plain shots: " << share(all.inPredictedCell(), all.shots())
       << " (" << all.inPredictedCell() << ") settled in the foreseen cell, " << share(all.besideLineEnd(), all.shots())
       << " (" << all.besideLineEnd() << ") beside where the line ended.\n";
    md << "\n![Difficulty curve](" << chartName << ")\n";
    return md.str();
}

std::string TableWithStars(LevelTable table, const std::vector<Summary>& summaries) {
    for (const Summary& s : summaries) table.setStarScores(s.level, s.starScores);
    return table.Format();
}

std::string RunLine(const Run& run) {
    char buffer[160];
    // Seventeen digits give the double back bit for bit.
    std::snprintf(buffer, sizeof buffer, "run %d %llu %d %d %d %d %.17g %d %d %d", run.level,
                  static_cast<unsigned long long>(run.seed), run.won ? 1 : 0, run.shots, run.score, run.pandas,
                  run.secondsToWin, run.aim.shots(), run.aim.inPredictedCell(), run.aim.besideLineEnd());
    return buffer;
}

std::optional<Run> ParseRunLine(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    Run run;
    int won = 0, aimShots = 0, aimInCell = 0, aimBeside = 0;
    if (!(in >> word) || word != "run") return std::nullopt;
    if (!(in >> run.level >> run.seed >> won >> run.shots >> run.score >> run.pandas >> run.secondsToWin >>
          aimShots >> aimInCell >> aimBeside))
        return std::nullopt;
    if ((won != 0 && won != 1) || !(in >> std::ws).eof()) return std::nullopt;
    run.won = won == 1;
    run.aim = AimTruth(aimShots, aimInCell, aimBeside);
    return run;
}

void Stream(std::ostream& out, const Plan& plan, const GameConfig& config) {
    const LevelTable table = LevelTable::Load(LevelTable::Locate());
    for (int level = plan.levels.first; level <= plan.levels.last; ++level)
        for (int i = 0; i < plan.seedsPerLevel; ++i)
            out << RunLine(PlayOnce(table, config, plan, level, SeedOf(plan, level, i))) << "\n" << std::flush;
}

ReportFiles FilesOf(const std::filesystem::path& file) {
    std::filesystem::path chart = file;
    chart.replace_extension(".svg");
    return {file, chart, file.parent_path() / TableName(chart.filename().string())};
}

int Write(const std::filesystem::path& file, const Plan& plan) {
    const int levels = plan.levels.last - plan.levels.first + 1;
    // The last levels take longest: start them first so no core idles at the end.
    std::vector<ReportWorkers::Job> jobs;
    for (int level = plan.levels.last; level >= plan.levels.first; --level)
        jobs.push_back({level, "level " + std::to_string(level), workerArgs(plan, level)});
    ReportProgress progress(levels, levels * plan.seedsPerLevel, ::isatty(STDERR_FILENO) == 1, std::cerr);
    std::vector<Run> runs;
    std::map<int, int> runsOf;
    ReportWorkers::Callbacks callbacks;
    callbacks.line = [&](int level, const std::string& line) {
        std::optional<Run> run = ParseRunLine(line);
        if (!run || run->level != level) return;
        runs.push_back(*run);
        ++runsOf[level];
        progress.runDone();
    };
    callbacks.finished = [&](int level) {
        if (runsOf[level] != plan.seedsPerLevel)
            throw std::runtime_error("report worker for level " + std::to_string(level) + " gave " +
                                     std::to_string(runsOf[level]) + " runs of " +
                                     std::to_string(plan.seedsPerLevel));
        progress.levelDone(level);
    };
    const int parallel = plan.workers > 0 ? plan.workers : ReportWorkers::CoreCount();
    ReportWorkers::RunAll(ReportWorkers::SelfPath(), jobs, std::min(parallel, levels), callbacks);
    progress.finish();
    // Summarise groups by level and keeps each level's runs in seed order, as one process plays them.
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.level != b.level ? a.level < b.level : a.seed < b.seed; });
    const std::vector<Summary> summaries = Summarise(runs);

    const auto [markdown, chart, table] = FilesOf(file);
    const LevelTable shipped = LevelTable::Load(LevelTable::Locate());
    for (const auto& [path, text] : {std::pair{markdown, Markdown(summaries, plan, chart.filename().string())},
                                     std::pair{chart, LevelReportChart(summaries)},
                                     std::pair{table, TableWithStars(shipped, summaries)}}) {
        if (std::string problem = OutputFile::WriteWhole(path, text); !problem.empty()) {
            std::cerr << "hexpop: --report: " << problem << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace LevelReport
