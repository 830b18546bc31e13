/*
 * Checks how LevelTable reads, validates, writes and finds the levels file. Small helpers build
 * tables as text, so most tests start from a good table, change one row and parse it from a string
 * stream; the shipped file is loaded as well, to check the balance of its levels. Three headers
 * are covered: four columns, four plus score thresholds, and four plus star shots. Parsing reports
 * the first fault with file, line and field, and the location test uses a temporary folder tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "scenes/LevelTable.h"

namespace {
// The row count can be changed so that tests can make tables that are too short or too long.
std::string goodTable(int rows = LevelTable::LevelCount) {
    std::string text = std::string(LevelTable::Header) + "\n";
    for (int i = 0; i < rows; ++i) text += "12,4,3,1,120,80,40\n";
    return text;
}

// A table as the game shipped it when stars came from the score.
std::string scoreTable() {
    // Score thresholds rise with the stars, where shot limits fall, so the two kinds of table need
    // opposite order checks.
    std::string text = std::string(LevelTable::ScoreHeader) + "\n";
    for (int i = 0; i < LevelTable::LevelCount; ++i) text += "12,4,3,1,40,80,120\n";
    return text;
}

// Replaces row `number` (1 = the first level, on line 2) of a good table.
std::string withRow(int number, const std::string& row, const std::string& table = goodTable()) {
    std::istringstream in(table);
    std::string line, out;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) out += (lineNumber == number + 1 ? row : line) + "\n";
    return out;
}

// Returns the parser's message, or "no error" when the text parses, so a fault that goes unnoticed
// shows up as a failed comparison. Exceptions that are not runtime errors pass through and fail
// the test.
std::string errorOf(const std::string& text) {
    std::istringstream in(text);
    try {
        LevelTable::Parse(in, "data/levels.csv");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(LevelTableLoading, AGoodTableGivesEveryLevelItsNumbers) {
    // Spaces around the numbers and a carriage return at the end of the row must not count as part
    // of a field, nor the blank lines added below as levels.
    std::string text = withRow(37, " 3 , 30 ,8,2, 15,10 ,5\r");
    text += "\n\n";
    std::istringstream in(text);
    LevelTable table = LevelTable::Parse(in, "data/levels.csv");
    ASSERT_EQ(table.rows().size(), 100u);
    EXPECT_EQ(table.level(1).profile._timeToPushDown, 12);
    const LevelTableRow& row = table.level(37);
    EXPECT_EQ(row.profile._timeToPushDown, 3);
    EXPECT_EQ(row.profile._initRows, 30);
    EXPECT_EQ(row.profile._numberOfDifferentColors, 8);
    EXPECT_EQ(row.backgroundSet, 2);
    EXPECT_EQ(row.starShots, (std::array<int, 3>{15, 10, 5}));
    EXPECT_EQ(table.level(1).starShots, (std::array<int, 3>{120, 80, 40}));
}

// A table of the first four columns, or one with the old score thresholds, as older games
// shipped them, loads with no stars; one with stars is written back exactly as it was read.
TEST(LevelTableLoading, OlderTablesLoadWithoutStarsAndATableWritesBackAsRead) {
    std::string shortTable = std::string(LevelTable::ShortHeader) + "\n";
    for (int i = 0; i < LevelTable::LevelCount; ++i) shortTable += "12,4,3,1\n";
    std::istringstream in(shortTable);
    LevelTable table = LevelTable::Parse(in, "old.csv");
    EXPECT_EQ(table.level(50).starShots, (std::array<int, 3>{}));
    // With no stars to write, Format falls back to the short header and four columns.
    EXPECT_EQ(table.Format(), shortTable);
    EXPECT_EQ(errorOf(shortTable.substr(0, shortTable.size() - 1) + ",7\n"),
              "data/levels.csv:101: unexpected field after backgroundSet: '7'");

    std::istringstream scores(scoreTable());
    LevelTable scored = LevelTable::Parse(scores, "scores.csv");
    EXPECT_EQ(scored.level(1).starShots, (std::array<int, 3>{})) << "score thresholds give no stars";
    // Both texts give each level the same first four numbers, so once the thresholds are dropped
    // they must format alike.
    EXPECT_EQ(scored.Format(), shortTable) << "and are not written again";

    std::istringstream full(goodTable());
    LevelTable starred = LevelTable::Parse(full, "full.csv");
    starred.setStarShots(3, {30, 20, 10});
    std::istringstream back(starred.Format());
    LevelTable again = LevelTable::Parse(back, "again.csv");
    EXPECT_EQ(again.level(3).starShots, (std::array<int, 3>{30, 20, 10}));
    EXPECT_EQ(again.Format(), starred.Format());
    // The limits must fall strictly: two equal ones are refused just like rising ones.
    EXPECT_THROW(starred.setStarShots(4, {30, 30, 10}), std::invalid_argument);
    EXPECT_THROW(starred.setStarShots(4, {10, 20, 30}), std::invalid_argument) << "more stars take fewer shots";
}

// As a spreadsheet saves it: a byte-order mark and CRLF line ends.
TEST(LevelTableLoading, AByteOrderMarkAndCrlfLineEndsReadAsPlainText) {
    // The mark sits in front of the header, which would no longer match if it were read as text.
    std::string text = "\xEF\xBB\xBF" + goodTable();
    // After the insert the newline stands at at + 1, so the search resumes at at + 2; from at + 1
    // it would find the same newline for ever.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, "\r");
    std::istringstream in(text);
    LevelTable table = LevelTable::Parse(in, "data/levels.csv");
    EXPECT_EQ(table.rows().size(), 100u);
    EXPECT_EQ(table.level(100).backgroundSet, 1);
}

TEST(LevelTableLoading, OutOfRangeValuesAreKeptForTheProfileToClamp) {
    // The parser keeps the raw numbers and the profile's getters bring them into range: 99 rows
    // become 30, -3 colours become 2 and a push time of 0 becomes 1. The star limits 3, 2, 1 are
    // valid because those are checked while parsing.
    std::istringstream in(withRow(5, "0,99,-3,9,3,2,1"));
    const LevelTable table = LevelTable::Parse(in, "t.csv");
    const LevelTableRow& row = table.level(5);
    EXPECT_EQ(row.profile._initRows, 99);
    EXPECT_EQ(row.profile.GetInitRow(), 30);
    EXPECT_EQ(row.profile.GetNumColor(), 2);
    EXPECT_EQ(row.profile.GetTimeToPushDown(), 1);
}

TEST(LevelTableLoading, ErrorsNameTheFileLineAndField) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The line in each message is the row number plus one for the header. Fields are judged from
    // left to right, so 0,80,40 is reported for its zero and not for the 80 that follows. A table
    // with too many rows is caught at the extra line, 102, but one with too few only at its end,
    // so that message has no line.
    const Case cases[] = {
        {withRow(3, "12,x,3,1,120,80,40"), "data/levels.csv:4: field _initRows is not a whole number: 'x'"},
        {withRow(1, "12,4,3"), "data/levels.csv:2: field backgroundSet is missing"},
        {withRow(1, "12,4,3,1,120,80"), "data/levels.csv:2: field starShots3 is missing"},
        {withRow(10, "12,,3,1,120,80,40"), "data/levels.csv:11: field _initRows is empty"},
        {withRow(2, "1.5,4,3,1,120,80,40"), "data/levels.csv:3: field _timeToPushDown is not a whole number: '1.5'"},
        {withRow(7, "12,4,3,1,120,80,40,5"), "data/levels.csv:8: unexpected field after starShots3: '5'"},
        {withRow(9, "12,4,99999999999,1,120,80,40"), "data/levels.csv:10: field _numberOfDifferentColors is too large"},
        {withRow(4, "12,4,3,1,0,80,40"), "data/levels.csv:5: field starShots1 must be positive, not 0"},
        {withRow(4, "12,4,3,1,120,-8,40"), "data/levels.csv:5: field starShots2 must be positive, not -8"},
        {withRow(6, "12,4,3,1,120,80,80"), "data/levels.csv:7: field starShots3 must be below starShots2 (80), not 80"},
        {withRow(6, "12,4,3,1,70,80,40"), "data/levels.csv:7: field starShots2 must be below starShots1 (70), not 80"},
        // An old table's score thresholds are still checked, and named, as they were.
        {withRow(6, "12,4,3,1,40,80,80", scoreTable()),
         "data/levels.csv:7: field starScore3 must be above starScore2 (80), not 80"},
        {withRow(1, "12,4,3,1,40,80", scoreTable()), "data/levels.csv:2: field starScore3 is missing"},
        {"rows,cols\n" + goodTable().substr(goodTable().find('\n') + 1), "data/levels.csv:1: the header must read"},
        {"", "data/levels.csv: empty"},
        {goodTable(99), "data/levels.csv: holds 99 levels, expected 100"},
        {goodTable(101), "data/levels.csv:102: more than 100 levels"},
    };
    for (const Case& c : cases) {
        const std::string message = errorOf(c.text);
        // Only the start is compared, so an expected message may leave out its tail, as the
        // header's does. The full message is printed on failure.
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
    }
}

TEST(LevelTableLoading, TheShippedTableIsValidAndRisesFromGentleToHard) {
    LevelTable table = LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv");
    const LevelProfile& first = table.level(1).profile;
    const LevelProfile& last = table.level(100).profile;
    // The ends of the table are compared through the getters, which give the clamped values the
    // game plays with.
    EXPECT_EQ(first.GetNumColor(), 2);
    EXPECT_LT(first.GetInitRow(), last.GetInitRow());
    EXPECT_GT(first.GetTimeToPushDown(), last.GetTimeToPushDown());
    EXPECT_GT(last.GetNumColor(), first.GetNumColor());
    for (int level = 2; level <= LevelTable::LevelCount; ++level) {
        const LevelProfile& a = table.level(level - 1).profile;
        const LevelProfile& b = table.level(level).profile;
        // Compares the raw numbers of neighbouring levels. A new background or new star limits
        // alone do not make a different level.
        EXPECT_FALSE(a._timeToPushDown == b._timeToPushDown && a._initRows == b._initRows &&
                     a._numberOfDifferentColors == b._numberOfDifferentColors)
            << "levels " << level - 1 << " and " << level << " are the same level";
    }
    for (const LevelTableRow& row : table.rows()) {
        // The parser lets other values through, as the 9 in the out-of-range test shows, so the
        // shipped file's range is held here.
        EXPECT_TRUE(row.backgroundSet >= 0 && row.backgroundSet < 4);
        // The parser already refuses limits in the wrong order, but a table in an older format
        // loads with zeros, and 0 > 0 fails here.
        EXPECT_GT(row.starShots[0], row.starShots[1]) << "every shipped level has stars to earn, fewer shots for more";
        EXPECT_GT(row.starShots[1], row.starShots[2]);
        EXPECT_GT(row.starShots[2], 0);
    }
}

TEST(LevelTableLoading, AMissingFileIsNamed) {
    try {
        LevelTable::Load("/nonexistent/levels.csv");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // Only the path is looked for, which leaves the rest of the wording free to change.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/levels.csv"), std::string::npos);
    }
}

// A build folder keeps its table in data/ beside the binary; an installed game keeps it in
// share/hexpop/ beside bin/. The build folder's own table wins over an installed one.
TEST(LevelTableLocation, BesideTheBinaryFirstThenTheInstalledShareFolder) {
    namespace fs = std::filesystem;
    struct Case {
        bool beside;
        bool installed;
        const char* found;  // relative to the prefix; empty: neither
    };
    const Case cases[] = {
        {true, true, "bin/data/levels.csv"},
        {true, false, "bin/data/levels.csv"},
        {false, true, "share/hexpop/levels.csv"},
        {false, false, ""},
    };
    // The process id keeps test runs at the same time out of each other's folders.
    const fs::path prefix = fs::temp_directory_path() / ("hexpop-locate-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        // Clears the previous case's files; otherwise a table left beside the binary would be
        // found in the cases that have none there.
        fs::remove_all(prefix);
        // The bin folder exists in every case, so a failed search can only come from the missing
        // tables.
        fs::create_directories(prefix / "bin");
        using Place = std::pair<bool, const char*>;
        for (auto [wanted, place] :
             {Place{c.beside, "bin/data/levels.csv"}, Place{c.installed, "share/hexpop/levels.csv"}}) {
            if (!wanted) continue;
            fs::create_directories((prefix / place).parent_path());
            // The unnamed stream closes at the end of this statement, so the table is complete on
            // disk before Locate looks for it.
            std::ofstream(prefix / place) << goodTable();
        }
        // An empty string starts with its terminator, which sends the last case on to the error
        // check.
        if (*c.found) {
            EXPECT_EQ(LevelTable::Locate(prefix / "bin"), prefix / c.found);
            continue;
        }
        try {
            LevelTable::Locate(prefix / "bin");
            ADD_FAILURE() << "no error";
        } catch (const LevelTableMissing& e) {
            // The message has to name both places searched, so that a player can see where the
            // table may go, and stay on one line.
            const std::string message = e.what();
            EXPECT_NE(message.find((prefix / "bin/data/levels.csv").string()), std::string::npos) << message;
            EXPECT_NE(message.find((prefix / "share/hexpop/levels.csv").string()), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
        }
    }
    fs::remove_all(prefix);
}
}  // namespace
