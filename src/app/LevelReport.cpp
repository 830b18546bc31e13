/*
 * Measures how hard the levels are by letting the built-in player play them headless. Write loads
 * the level table and calls PlayOnce for each level and seed of the plan, each time with a new
 * engine and player. Summarise then reduces the runs to one row of medians per level, and these
 * rows feed both the Markdown table and the chart. Nothing is written until the last run has
 * ended.
 */
#include "app/LevelReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/AutoPlayer.h"
#include "app/LevelReportChart.h"
#include "board/Common.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "play/GameManager.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "ui/LevelTable.h"
#include "ui/Score.h"

namespace LevelReport {
namespace {
// Used both to step the engine and to turn a frame count back into seconds, so the two agree.
constexpr double FrameSeconds = 1.0 / 60.0;

int pandasOnBoard(const Engine& engine) {
    const int pandaLayer = Layers::NameToLayer(Common::LAYER_PANDA);
    int count = 0;
    for (const GameObject* o : engine.findAllWithTag(Common::TAG_BALL))
        if (o->layer() == pandaLayer) ++count;
    return count;
}

// Rounds to the given decimals: fixed(66.67, 0) gives "67".
std::string fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}
}  // namespace

// Gives each level its own block of seeds, whatever range is played. With firstSeed 1 and 5 seeds
// per level, level 3 gets 1 + 2 x 5 + run, that is 11 to 15 for runs 0 to 4. Markdown prints the
// same formula, so change both together.
std::uint64_t SeedOf(const Plan& plan, int level, int run) {
    return plan.firstSeed + static_cast<std::uint64_t>((level - 1) * plan.seedsPerLevel + run);
}

Run PlayOnce(const LevelTable& table, const GameConfig& config, const Plan& plan, int level, std::uint64_t seed) {
    EngineOptions options = EngineOptions::Headless(seed);
    options.dataDir = plan.dataDir;
    // Declared before the engine it is attached to, so it is destroyed after it.
    AutoPlayer player(AutoPlayer::Mode::OneLevel);
    Engine engine(options);
    RegisterGameScenes(engine, config, table);
    player.attach(engine);
    engine.loadSceneNow(GameSceneNames::Level(level));

    Run run{level, seed};
    // Counted before the first frame, while the board is still full. A win clears the board, so
    // for a won run this is also the number saved.
    run.pandas = pandasOnBoard(engine);
    // At the cap the player is not finished, so the run keeps won as false and counts as a loss.
    for (long frame = 0; frame < plan.frameCap && !player.finished(); ++frame) engine.runFrame(FrameSeconds);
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

// Takes a copy, so sorting leaves the caller's list alone. {4, 1, 3} gives 3, {1, 2, 3, 4} gives
// 2.5 and an empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

std::vector<Summary> Summarise(const std::vector<Run>& runs) {
    // The map puts the levels in ascending order whatever the order of the runs. It holds pointers
    // into runs, which must not change while they are in use.
    std::map<int, std::vector<const Run*>> byLevel;
    for (const Run& run : runs) byLevel[run.level].push_back(&run);
    std::vector<Summary> out;
    for (const auto& [level, levelRuns] : byLevel) {
        Summary s;
        s.level = level;
        s.runs = static_cast<int>(levelRuns.size());
        std::vector<double> shots, scores, pandas, times;
        for (const Run* r : levelRuns) {
            shots.push_back(r->shots);
            scores.push_back(r->score);
            // Lost runs count for shots and score only; their pandas and time would distort the
            // medians of the wins.
            if (!r->won) continue;
            ++s.wins;
            pandas.push_back(r->pandas);
            times.push_back(r->secondsToWin);
        }
        s.medianShots = Median(shots);
        s.medianScore = Median(scores);
        s.medianPandasSaved = Median(pandas);
        // Stays unset without a win, so the table shows "-" rather than a time of 0.
        if (!times.empty()) s.medianTimeToWin = Median(times);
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
       << "Shots and score are medians over all runs; pandas saved and time to win over the won runs.\n\n"
       << "| Level | Win rate | Median shots | Median score | Pandas saved | Median time to win (s) |\n"
       << "|---:|---:|---:|---:|---:|---:|\n";
    for (const Summary& s : summaries)
        md << "| " << s.level << " | " << fixed(100.0 * s.winRate(), 0) << "% (" << s.wins << "/" << s.runs << ") | "
           << fixed(s.medianShots, 1) << " | " << fixed(s.medianScore, 1) << " | "
           << (s.wins > 0 ? fixed(s.medianPandasSaved, 1) : "-") << " | "
           << (s.medianTimeToWin ? fixed(*s.medianTimeToWin, 1) : "-") << " |\n";
    md << "\n![Difficulty curve](" << chartName << ")\n";
    return md.str();
}

int Write(const std::filesystem::path& file, const Plan& plan, const GameConfig& config) {
    const LevelTable table = LevelTable::Load(LevelTable::Locate());
    std::vector<Run> runs;
    for (int level = plan.levels.first; level <= plan.levels.last; ++level)
        for (int i = 0; i < plan.seedsPerLevel; ++i)
            runs.push_back(PlayOnce(table, config, plan, level, SeedOf(plan, level, i)));
    const std::vector<Summary> summaries = Summarise(runs);

    std::filesystem::path chart = file;
    // "report.md" gets its chart in "report.svg" in the same directory, so the Markdown can link
    // to it by file name alone.
    chart.replace_extension(".svg");
    for (const auto& [path, text] : {std::pair{file, Markdown(summaries, plan, chart.filename().string())},
                                     std::pair{chart, LevelReportChart(summaries)}}) {
        std::ofstream out(path);
        if (!(out << text)) {
            std::cerr << "hexpop: --report: cannot write " << path.string() << "\n";
            // Stops at the first file that fails: when the table cannot be written, the chart is
            // not tried.
            return 1;
        }
    }
    return 0;
}

}  // namespace LevelReport
