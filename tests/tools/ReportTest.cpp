/*
 * Covers the level report from single figures up to the finished files. The first tests feed
 * hand-made runs, lines and traces to the summary, parser, progress, worker and star score code,
 * while the two ReportBinary tests start the game itself and read what it writes. Those two work
 * in a temporary folder that goes away with the test.
 */
#include <gtest/gtest.h>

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

TEST(ReportSummary, TakesMediansPerLevelAndTimesOnlyFromWins) {
    using LevelReport::Run;
    // The fields run level, seed, won, shots, score, pandas saved, seconds to win. Level 2 is put
    // first to show that the summary sorts by level.
    const std::vector<Run> runs = {
        {2, 1, false, 40, 30, 1, 0.0},
        {1, 1, true, 10, 50, 2, 20.0},
        {1, 2, true, 14, 70, 0, 30.0},
        {1, 3, false, 30, 20, 1, 0.0},
    };
    const std::vector<LevelReport::Summary> s = LevelReport::Summarise(runs);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].level, 1);
    EXPECT_EQ(s[0].wins, 2);
    EXPECT_EQ(s[0].runs, 3);
    // Level 1 took 10, 14 and 30 shots, and the lost run counts here.
    EXPECT_DOUBLE_EQ(s[0].medianShots, 14.0);
    EXPECT_DOUBLE_EQ(s[0].medianScore, 50.0);
    EXPECT_DOUBLE_EQ(s[0].medianPandasSaved, 1.0);
    ASSERT_TRUE(s[0].medianTimeToWin);
    // Only the two wins have a time, 20 and 30 seconds, and an even count takes the mean of the
    // middle two. The lost run's 0.0 would have pulled the median down to 20.
    EXPECT_DOUBLE_EQ(*s[0].medianTimeToWin, 25.0);
    EXPECT_FALSE(s[1].medianTimeToWin) << "level 2 was never won";

    LevelReport::Plan plan;
    plan.levels = {1, 2};
    plan.seedsPerLevel = 3;
    const std::string md = LevelReport::Markdown(s, plan, "r.svg");
    EXPECT_NE(md.find("| 1 | 67% (2/3) | 14.0 | 50.0 | 1.0 | 25.0 |"), std::string::npos) << md;
    // The runs are those really played, one here, and not the three the plan asks for. Without a
    // win the last two columns, pandas and time, show a dash.
    EXPECT_NE(md.find("| 2 | 0% (0/1) | 40.0 | 30.0 | - | - |"), std::string::npos) << md;
    EXPECT_NE(md.find("(r.svg)"), std::string::npos);

    const std::string svg = LevelReportChart(s);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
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
    // The seed is too large for 32 bits, and the seconds need about 17 digits to survive being
    // written as text, so a narrower type or a shorter format would show up here.
    const LevelReport::Run run{37, 12345678901234ull, true, 41, 96, 3, 27.233333333333334, AimTruth(39, 38, 37)};
    const std::optional<LevelReport::Run> back = LevelReport::ParseRunLine(LevelReport::RunLine(run));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, run.level);
    EXPECT_EQ(back->seed, run.seed);
    EXPECT_EQ(back->won, run.won);
    EXPECT_EQ(back->shots, run.shots);
    EXPECT_EQ(back->score, run.score);
    EXPECT_EQ(back->pandas, run.pandas);
    // An exact comparison of doubles on purpose: nearly equal is not enough.
    EXPECT_EQ(back->secondsToWin, run.secondsToWin);
    EXPECT_EQ(back->aim.shots(), 39);
    EXPECT_EQ(back->aim.inPredictedCell(), 38);
    EXPECT_EQ(back->aim.besideLineEnd(), 37);
    // In turn: an empty line, an ordinary log line, a run without its three aim counts, a won flag
    // that is neither 0 nor 1, a word too many, and a wrong first word.
    for (const char* bad : {"", "Loading Ad: Rewarded_Android", "run 1 2 1 3 4 5 0.5", "run 1 2 7 3 4 5 0.5 1 1 1",
                            "run 1 2 1 3 4 5 0.5 1 1 1 extra", "walk 1 2 1 3 4 5 0.5 1 1 1"})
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

// The table from parallel workers is the table of one process playing the same runs in order.
TEST(ReportBinary, WorkersOnEveryCoreGiveTheTableOfOneProcess) {
    TempDir data("report-parallel");
    const auto file = data.path / "report.md";
    const std::string levels = " --levels 1-3 --data-dir " + data.path.string();
    std::string errors;
    // The error stream goes into a pipe here and not to a terminal, which is why plain progress
    // lines are expected below.
    ASSERT_EQ(RunHexpop("--report " + file.string() + levels, &errors), 0) << errors;
    EXPECT_NE(errors.find("report: level 1 done: "), std::string::npos) << "plain progress lines off a terminal";

    // With a dash for the file name the runs come out as lines on standard output. The error
    // stream is dropped so that it cannot mix with them.
    FILE* pipe = ::popen((std::string(HEXPOP_BINARY) + " --report -" + levels + " 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<LevelReport::Run> runs;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), line.size(), pipe)) {
        std::string text(line.data());
        // fgets keeps the line break, which the parser should not have to see. Lines that are not
        // runs are then passed over.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (auto run = LevelReport::ParseRunLine(text)) runs.push_back(*run);
    }
    ASSERT_EQ(::pclose(pipe), 0);
    LevelReport::Plan plan;
    // First and last level, not a list: levels 1 to 3 make three levels, each played with the
    // plan's default number of seeds.
    plan.levels = {1, 3};
    ASSERT_EQ(runs.size(), 3u * plan.seedsPerLevel);
    std::ifstream md(file);
    std::stringstream text;
    text << md.rdbuf();
    // The whole text is compared, so the chart's file name must match too.
    EXPECT_EQ(text.str(), LevelReport::Markdown(LevelReport::Summarise(runs), plan, "report.svg"));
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

TEST(ReportStars, PercentilesOfTheWinningScoresRoundedAndRising) {
    using LevelReport::StarScores;
    // With no scores there is nothing to rank, and all three stars come back as zero.
    EXPECT_EQ(StarScores({}), (std::array<int, 3>{}));
    // 25th, 50th and 90th percentile by nearest rank of 1..20 (times ten): 50, 100, 180.
    std::vector<int> scores;
    // Filled from the highest down, so the scores have to be sorted before they are ranked.
    for (int i = 20; i >= 1; --i) scores.push_back(i * 10);
    EXPECT_EQ(StarScores(scores), (std::array<int, 3>{50, 100, 180}));
    // Sorted, these are 97, 99, 101, 103. The ranks are 1, 2 and 4, which pick 97, 99 and 103.
    EXPECT_EQ(StarScores({97, 103, 101, 99}), (std::array<int, 3>{95, 100, 105})) << "rounded to 5";
    // All three picks round to 10, so the second and third are each moved 5 above the one before.
    EXPECT_EQ(StarScores({12, 12, 12}), (std::array<int, 3>{10, 15, 20})) << "kept apart";
    // Every pick rounds to 0; the first is lifted to 5 and the others step up from there.
    EXPECT_EQ(StarScores({0, 1}), (std::array<int, 3>{5, 10, 15})) << "never below 5";

    LevelReport::Run won{3, 1, true, 10, 140};
    LevelReport::Run lost{3, 2, false, 10, 400};
    // Had the loss counted, its 400 would have become the third star.
    EXPECT_EQ(LevelReport::Summarise({won, lost})[0].starScores, StarScores({140})) << "losing runs do not count";
    EXPECT_EQ(LevelReport::Summarise({lost})[0].starScores, StarScores({400})) << "unless none won";
}
