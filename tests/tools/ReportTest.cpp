#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "support/AppRunSupport.h"
#include "scenes/LevelTable.h"
#include "tools/LevelReport.h"
#include "tools/LevelReportChart.h"
#include "tools/ReportProgress.h"
#include "tools/ReportWorkers.h"

// Two players on a two-level table: each level's win rate with its interval, the shape
// of a win, how the losses ended, and the stars from the casual player's wins.
TEST(ReportSummary, GivesEachPlayerItsIntervalsWinShapeLossesAndTheCasualStars) {
    using LevelReport::Run;
    auto run = [](int player, int level, std::uint64_t seed, bool won, int shots, double seconds = 0.0,
                  bool undecided = false, int pushes = 0) {
        Run r{level, seed, won, shots, 10 * shots, 1, seconds};
        r.player = player;
        r.undecided = undecided;
        r.pushes = pushes;
        return r;
    };
    const std::vector<Run> runs = {
        run(0, 1, 1, true, 10, 20.0), run(0, 1, 2, true, 14, 30.0), run(0, 1, 3, false, 30, 0.0, false, 17),
        run(0, 2, 4, false, 40, 0.0, true), run(1, 1, 1, true, 20, 50.0), run(1, 1, 2, true, 40, 70.0),
        run(1, 1, 3, true, 30, 60.0), run(1, 1, 4, true, 24, 55.0), run(1, 2, 4, false, 40, 0.0, false, 16),
    };
    LevelReport::Plan plan;
    plan.levels = {1, 2};
    plan.seedsPerLevel = 3;
    ASSERT_EQ(plan.players.size(), 2u);
    EXPECT_EQ(LevelReport::StarPlayer(plan), 1) << "casual sets the stars";
    const std::vector<LevelReport::Summary> s = LevelReport::Summarise(runs, 1);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].player, 0);
    EXPECT_EQ(s[0].level, 1);
    EXPECT_EQ(s[0].wins, 2);
    EXPECT_EQ(s[0].runs, 3);
    EXPECT_EQ(s[0].medianShotsToWin, 12.0) << "over the wins alone";
    EXPECT_EQ(s[0].medianTimeToWin, 25.0);
    EXPECT_EQ(s[0].deadlineLosses, 1);
    EXPECT_EQ(s[0].medianPushesAtLoss, 17.0);
    EXPECT_EQ(s[1].undecided, 1);
    EXPECT_FALSE(s[1].medianShotsToWin) << "level 2 was never won";
    // Casual's winning shots 20, 24, 30, 40: nearest ranks 75 % -> 30, 50 % -> 24, 20 % -> 20.
    EXPECT_EQ(s[0].starShots, (std::array<int, 3>{30, 24, 20})) << "every player's row shows the casual stars";
    EXPECT_EQ(s[2].starShots, s[0].starShots);

    const std::string md = LevelReport::Markdown(s, plan, "r.svg");
    EXPECT_NE(md.find("| 1 | 67% (21-94) 2/3 | 12 / 25 s | line 1 at 17 pushes | 100% (51-100) 4/4 | 27 / 58 s | - |"),
              std::string::npos)
        << md;
    EXPECT_NE(md.find("| 30 / 24 / 20 |"), std::string::npos) << md;
    EXPECT_NE(md.find("| 2 | 0% (0-79) 0/1 | - | cap 1 |"), std::string::npos) << md;
    EXPECT_NE(md.find("- casual (casual): won 4 of 5 runs (80.0%)"), std::string::npos) << md;
    EXPECT_NE(md.find("(r.svg)"), std::string::npos);

    const std::string svg = LevelReportChart(s, plan);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find(">casual</text>"), std::string::npos) << "a legend entry per player";
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// 95 % Wilson intervals, against published values.
TEST(ReportIntervals, AreWilsonScoreIntervals) {
    struct Case {
        int wins, runs;
        double low, high;
    };
    for (const Case& c : {Case{0, 10, 0.0, 0.2775}, Case{5, 10, 0.2366, 0.7634}, Case{10, 10, 0.7225, 1.0},
                          Case{160, 200, 0.7393, 0.8495}, Case{1, 1, 0.2065, 1.0}}) {
        const LevelReport::Interval band = LevelReport::Wilson(c.wins, c.runs);
        EXPECT_NEAR(band.low, c.low, 5e-4) << c.wins << "/" << c.runs;
        EXPECT_NEAR(band.high, c.high, 5e-4) << c.wins << "/" << c.runs;
    }
}

// The chart's right axis counts in round steps, whatever the tallest bar.
TEST(ReportChart, TicksAreRoundAndLevelsLabelledEveryTenth) {
    EXPECT_EQ(RoundStep(254.5, 5), 100.0);
    EXPECT_EQ(RoundStep(127.2, 5), 50.0);
    EXPECT_EQ(RoundStep(9.0, 5), 2.0);
    EXPECT_EQ(RoundStep(0.0, 5), 1.0);
    std::vector<LevelReport::Summary> levels;
    for (int level = 1; level <= 100; ++level) {
        LevelReport::Summary s;
        s.level = level;
        s.runs = 8;
        s.wins = 4;
        s.medianShotsToWin = 127.2;
        levels.push_back(s);
    }
    const std::string svg = LevelReportChart(levels, LevelReport::Plan{});
    EXPECT_NE(svg.find(">150</text>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find(">127.2</text>"), std::string::npos);
    EXPECT_NE(svg.find(">90</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">91</text>"), std::string::npos) << "only every tenth level is labelled";
}

TEST(ReportBinary, PlaysTheChosenLevelsAndWritesTheTableAndTheChart) {
    TempDir data("report");
    const auto file = data.path / "report.md";
    std::string errors;
    ASSERT_EQ(RunHexpop("--report " + file.string() + " --levels 2-2 --data-dir " + data.path.string(), &errors), 0)
        << errors;
    std::ifstream md(file);
    std::stringstream text;
    text << md.rdbuf();
    // The line break in front ties the match to the start of a row, so a 2 in another column
    // cannot pass for level 2.
    EXPECT_NE(text.str().find("\n| 2 | "), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("\n| 1 | "), std::string::npos) << "only the chosen levels are played";
    EXPECT_TRUE(std::filesystem::exists(data.path / "report.svg"));
    // Beside them, the level table with the played level's new star scores.
    std::ifstream levels(data.path / "report.levels.csv");
    std::stringstream table;
    table << levels.rdbuf();
    EXPECT_EQ(table.str().rfind(LevelTable::Header, 0), 0u) << table.str();
}

TEST(ReportRunLines, GiveBackTheRunBitForBitAndRefuseAnythingElse) {
    LevelReport::Run run{37, 12345678901234ull, false, 41, 96, 3, 27.233333333333334, AimTruth(39, 38, 37)};
    run.undecided = true;
    run.pushes = 17;
    run.player = 2;
    const std::optional<LevelReport::Run> back = LevelReport::ParseRunLine(LevelReport::RunLine(run));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, run.level);
    EXPECT_EQ(back->seed, run.seed);
    EXPECT_EQ(back->won, run.won);
    EXPECT_EQ(back->shots, run.shots);
    EXPECT_EQ(back->score, run.score);
    EXPECT_EQ(back->pandas, run.pandas);
    EXPECT_EQ(back->secondsToWin, run.secondsToWin);
    EXPECT_EQ(back->aim.shots(), 39);
    EXPECT_EQ(back->aim.inPredictedCell(), 38);
    EXPECT_EQ(back->aim.besideLineEnd(), 37);
    EXPECT_EQ(back->undecided, true);
    EXPECT_EQ(back->pushes, 17);
    EXPECT_EQ(back->player, 2);
    for (const char* bad : {"", "Loading Ad: Rewarded_Android", "run 1 2 1 3 4 5 0.5 1 1 1",
                            "run 1 2 7 3 4 5 0.5 1 1 1 0 3 0", "run 1 2 1 3 4 5 0.5 1 1 1 2 3 0",
                            "run 1 2 1 3 4 5 0.5 1 1 1 0 3 0 extra", "walk 1 2 1 3 4 5 0.5 1 1 1 0 3 0"})
        EXPECT_FALSE(LevelReport::ParseRunLine(bad)) << bad;
}

TEST(ReportProgressLine, SaysLevelsRunsElapsedAndTimeLeft) {
    // 65 seconds read as 1:05, and 2102.4 as 35:02, since 35 minutes are 2100 seconds.
    EXPECT_EQ(ReportProgress::Figures(3, 100, 24, 800, 65.0, 2102.4),
              "3/100 levels, 24/800 runs, 1:05 elapsed, about 35:02 left");
    // A negative time left stands for not known yet.
    EXPECT_EQ(ReportProgress::Figures(0, 5, 0, 40, 0.2, -1.0), "0/5 levels, 0/40 runs, 0:00 elapsed, time left unknown");
    EXPECT_EQ(ReportProgress::Duration(3723.0), "1:02:03");
    EXPECT_EQ(ReportProgress::Bar(0, 800, 10), "[..........]");
    EXPECT_EQ(ReportProgress::Bar(400, 800, 10), "[#####.....]");
    EXPECT_EQ(ReportProgress::Bar(800, 800, 10), "[##########]");
}

TEST(ReportWorkerProcesses, HandBackEachLineWithItsJobAndNameAFailedOne) {
    std::vector<ReportWorkers::Job> jobs;
    for (int id = 1; id <= 5; ++id)
        jobs.push_back({id, "job " + std::to_string(id), {"-c", "echo a" + std::to_string(id) + "; echo b" + std::to_string(id)}});
    // Kept by job id because jobs that run side by side may finish in any order.
    std::map<int, std::vector<std::string>> lines;
    std::vector<int> finished;
    ReportWorkers::Callbacks callbacks{[&](int id, const std::string& line) { lines[id].push_back(line); },
                                       [&](int id) { finished.push_back(id); }};
    // Five jobs share three workers, so some have to wait for a free place. The arguments leave
    // out the program's own name.
    ReportWorkers::RunAll("/bin/sh", jobs, 3, callbacks);
    ASSERT_EQ(lines.size(), 5u);
    // Within one job the lines must keep their order; between jobs no order is checked.
    for (const auto& [id, got] : lines)
        EXPECT_EQ(got, (std::vector<std::string>{"a" + std::to_string(id), "b" + std::to_string(id)}));
    EXPECT_EQ(finished.size(), 5u);

    // This job writes a normal line, then an error, then exits with 3. The exception has to carry
    // the job's name, the exit code and the error text.
    const std::vector<ReportWorkers::Job> failing{{1, "level 9", {"-c", "echo half; echo broken >&2; exit 3"}}};
    try {
        ReportWorkers::RunAll("/bin/sh", failing, 2, callbacks);
        // Reached only when nothing was thrown, which would otherwise let the test pass.
        ADD_FAILURE() << "a failed worker went unnoticed";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("level 9"), std::string::npos) << message;
        EXPECT_NE(message.find("exit code 3"), std::string::npos) << message;
        EXPECT_NE(message.find("broken"), std::string::npos) << message;
    }
}

namespace {
// The runs `hexpop --report - ARGS` writes, as a worker hands them back; no runs when it fails.
std::vector<LevelReport::Run> StreamedRuns(const std::string& args) {
    FILE* pipe = ::popen((std::string(HEXPOP_BINARY) + " --report - " + args + " 2>/dev/null").c_str(), "r");
    if (!pipe) return {};
    std::vector<LevelReport::Run> runs;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), line.size(), pipe)) {
        std::string text(line.data());
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (auto run = LevelReport::ParseRunLine(text)) runs.push_back(*run);
    }
    return ::pclose(pipe) == 0 ? runs : std::vector<LevelReport::Run>{};
}
}  // namespace

// The table from parallel workers is the table of one process playing the same runs in order.
TEST(ReportBinary, WorkersOnEveryCoreGiveTheTableOfOneProcess) {
    TempDir data("report-parallel");
    const auto file = data.path / "report.md";
    const std::string levels = " --levels 1-3 --data-dir " + data.path.string();
    std::string errors;
    ASSERT_EQ(RunHexpop("--report " + file.string() + levels, &errors), 0) << errors;
    EXPECT_NE(errors.find("report: bot level 1 done: "), std::string::npos) << "plain progress lines off a terminal";

    const std::vector<LevelReport::Run> runs = StreamedRuns(levels);
    LevelReport::Plan plan;
    plan.levels = {1, 3};
    ASSERT_EQ(runs.size(), 3u * plan.seedsPerLevel * plan.players.size());
    std::ifstream md(file);
    std::stringstream text;
    text << md.rdbuf();
    EXPECT_EQ(text.str(), LevelReport::Markdown(LevelReport::Summarise(runs, LevelReport::StarPlayer(plan)), plan,
                                                "report.svg"));
}

// A folder of designed boards is rated board by board, each row what the editor predicts
// for its board: the runs of `--report - --edit` on that board.
TEST(ReportBinary, RatesEveryDesignedBoardOfAFolderAsTheEditorPlaysIt) {
    TempDir data("report-layouts");
    const auto folder = data.path / "layouts";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "02-pair.txt") << "name: A pair\nbullets: board\nboard:\n"
                                          << "1 1 2 2 . . . . . . . . .\n";
    std::ofstream(folder / "01-row.txt") << "name: One row\nboard:\n1 1 1 2 2 2 . . . . . . .\n";
    std::ofstream(folder / "notes.md") << "not a board";
    const auto file = data.path / "boards.md";
    const std::string common = " --seeds 3 --player bot --data-dir " + data.path.string();
    std::string errors;
    ASSERT_EQ(RunHexpop("--report " + file.string() + " --layouts " + folder.string() + common, &errors), 0) << errors;
    EXPECT_NE(errors.find("report: bot board 2 A pair done: "), std::string::npos) << errors;
    EXPECT_TRUE(std::filesystem::exists(data.path / "boards.svg"));
    EXPECT_FALSE(std::filesystem::exists(data.path / "boards.levels.csv")) << "no level table for designed boards";

    LevelReport::Plan plan;
    plan.players = {PlayerModel::Bot()};
    plan.seedsPerLevel = 3;
    LevelReport::UseLayoutsOf(plan, folder);
    ASSERT_EQ(plan.boards.size(), 2u);
    std::vector<LevelReport::Run> runs;
    for (int board = 1; board <= 2; ++board)
        for (LevelReport::Run run : StreamedRuns("--edit " + plan.boards[board - 1]->fileName + common)) {
            run.level = board;
            runs.push_back(run);
        }
    ASSERT_EQ(runs.size(), 6u);
    std::ifstream md(file);
    std::stringstream text;
    text << md.rdbuf();
    EXPECT_NE(text.str().find("| 1 One row |"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("| 2 A pair |"), std::string::npos) << text.str();
    EXPECT_EQ(text.str(), LevelReport::Markdown(LevelReport::Summarise(runs, LevelReport::StarPlayer(plan)), plan,
                                                "boards.svg"));
}

// Aim truth reads one run's trace: each plain shot against the snap that follows it.
TEST(ReportAimTruth, ComparesEachPlainShotWithWhereItSettled) {
    using Fields = EventTrace::Fields;
    // Builds a trace line for a shot: what the aim line ended on, the cell at that end, and the
    // cell the ball was expected to settle in.
    auto shot = [](const char* end, Fields cell, Fields predicted, bool bomb = false) {
        return Fields{{"event", "shot"}, {"bomb", bomb}, {"freeze", false},
                      {"aim", {{"end", end}, {"cell", cell}}}, {"predicted", predicted}};
    };
    auto snap = [](int x, int y) { return Fields{{"event", "snap"}, {"cell", {x, y}}}; };
    AimTruth truth;
    // The order matters, because a snap belongs to the shot read before it.
    for (const Fields& line : {
             shot("ball", {6, 0}, {6, 1}), snap(6, 1),          // as foreseen
             shot("ball", {6, 0}, {5, 1}), snap(6, 1),          // beside the ball, in another cell
             shot("ball", {2, 3}, {2, 4}), snap(9, 9),          // neither
             shot("ceiling", {4, 0}, {4, 0}), snap(5, 0),       // under the ceiling, another top cell
             shot("ball", {1, 1}, {1, 2}),                      // vanished: the next shot comes first
             shot("ball", {1, 1}, {1, 2}, true), snap(3, 3),    // a bomb settles nowhere
             shot("ball", {7, 0}, {7, 1}),                      // still flying when the run ends
         })
        truth.read(line);
    // Seven shots are read. The bomb is left out and the last one has no result yet, so five
    // count, including the one that vanished.
    EXPECT_EQ(truth.shots(), 5);
    EXPECT_EQ(truth.inPredictedCell(), 1);
    // The first, second and fourth shots settle next to the cell where their line ended; (9, 9) is
    // far from (2, 3).
    EXPECT_EQ(truth.besideLineEnd(), 3);
}

TEST(ReportStars, PercentilesOfTheWinningShotsKeptFalling) {
    using LevelReport::StarShots;
    EXPECT_EQ(StarShots({}), (std::array<int, 3>{}));
    // 75th, 50th and 20th percentile by nearest rank of 1..20 (times ten): 150, 100, 40.
    std::vector<int> shots;
    for (int i = 20; i >= 1; --i) shots.push_back(i * 10);
    EXPECT_EQ(StarShots(shots), (std::array<int, 3>{150, 100, 40}));
    EXPECT_EQ(StarShots({12, 12, 12}), (std::array<int, 3>{12, 11, 10})) << "kept apart";
    EXPECT_EQ(StarShots({1, 2}), (std::array<int, 3>{3, 2, 1})) << "never below one shot";

    LevelReport::Run won{3, 1, true, 10, 140};
    LevelReport::Run lost{3, 2, false, 30, 400};
    EXPECT_EQ(LevelReport::Summarise({won, lost})[0].starShots, StarShots({10})) << "losing runs do not count";
    EXPECT_EQ(LevelReport::Summarise({lost})[0].starShots, StarShots({30})) << "unless none won";
}
