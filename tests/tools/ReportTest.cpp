#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/AppRunSupport.h"
#include "app/CommandLine.h"
#include "tools/LevelReport.h"
#include "tools/LevelReportChart.h"

TEST(ReportLevels, ReadsARangeOrOneLevelAndRefusesTheRest) {
    EXPECT_EQ(ParseCommandLine({"--levels", "3-7"}).levels, (LevelRange{3, 7}));
    EXPECT_EQ(ParseCommandLine({"--levels=12"}).levels, (LevelRange{12, 12}));
    EXPECT_EQ(ParseCommandLine({}).levels, (LevelRange{1, 100}));
    for (const char* bad : {"0-3", "7-3", "1-101", "a-b", "3-", "-4", "2-3-4"}) {
        try {
            ParseCommandLine({"--levels", bad});
            ADD_FAILURE() << "accepted --levels " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--levels"), std::string::npos) << e.what();
        }
    }
}

TEST(ReportSummary, TakesMediansPerLevelAndTimesOnlyFromWins) {
    using LevelReport::Run;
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
    EXPECT_DOUBLE_EQ(s[0].medianShots, 14.0);
    EXPECT_DOUBLE_EQ(s[0].medianScore, 50.0);
    EXPECT_DOUBLE_EQ(s[0].medianPandasSaved, 1.0);
    ASSERT_TRUE(s[0].medianTimeToWin);
    EXPECT_DOUBLE_EQ(*s[0].medianTimeToWin, 25.0);
    EXPECT_FALSE(s[1].medianTimeToWin) << "level 2 was never won";

    LevelReport::Plan plan;
    plan.levels = {1, 2};
    plan.seedsPerLevel = 3;
    const std::string md = LevelReport::Markdown(s, plan, "r.svg");
    EXPECT_NE(md.find("| 1 | 67% (2/3) | 14.0 | 50.0 | 1.0 | 25.0 |"), std::string::npos) << md;
    EXPECT_NE(md.find("| 2 | 0% (0/1) | 40.0 | 30.0 | - | - |"), std::string::npos) << md;
    EXPECT_NE(md.find("(r.svg)"), std::string::npos);

    const std::string svg = LevelReportChart(s);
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
    EXPECT_NE(text.str().find("\n| 2 | "), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("\n| 1 | "), std::string::npos) << "only the chosen levels are played";
    EXPECT_TRUE(std::filesystem::exists(data.path / "report.svg"));
}
