/*
 * Checks board layouts from text to filled board: text is parsed into cells, validated into a list
 * of findings, and filled with balls by random draws. Small helpers turn the errors and findings
 * into plain strings, so the tables can compare whole messages with their positions. The fill
 * tests run generators with equal seeds side by side, so the number and order of draws matter as
 * well as the balls. The last test reads and validates the layout files in the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/BoardLayout.h"
#include "platform/base/Random.h"

namespace {

BoardLayout Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseLayout(in, "t.txt");
}

// Returns an empty string when the text parses, which matches no expected error. An exception of
// another type passes through and fails the test.
std::string ParseError(const std::string& text) {
    try {
        Parse(text);
    } catch (const LayoutError& e) {
        return e.what();
    }
    return "";
}

// The text has to parse, since a LayoutError is not caught here. Errors and warnings share one
// list in the validator's order, and the cases compare all of it, so an extra finding fails too.
std::vector<std::string> Findings(const std::string& text) {
    std::vector<std::string> out;
    for (const LayoutFinding& f : ValidateLayout(Parse(text))) out.push_back(f.text("t.txt"));
    return out;
}

// Lets a fill draw from the engine's generator. A new object with the same seed repeats the same
// sequence, which the tests use to compare draws; the upper bound of a range is not included.
class EngineDraws : public FillDraws {
public:
    explicit EngineDraws(std::uint64_t seed) : random_(seed) {}
    int range(int lo, int hi) override { return random_.range(lo, hi); }

private:
    Random random_;
};

// Thirteen cells; the odd row below has twelve after a leading blank. Cell x therefore stands in
// text column 2x + 1 of an even row and 2x + 2 of an odd one, counting from 1.
const std::string FullRow = "1 1 1 1 1 1 1 1 1 1 1 1 1\n";
const std::string OddRow = " 1 1 1 1 1 1 1 1 1 1 1 1\n";

TEST(BoardLayout, ReadsHeaderAndCellsAndFormatsBackToTheSameLayout) {
    const std::string text =
        "# a comment\n"
        "name: Stem\n"
        "teaches: cut the stem\n"
        "bullets: board\n"
        "pressure: shots 6\n"
        "push: 12\n"
        "colours: 3\n"
        "background: 2\n"
        "stars: 30 20 12\n"
        "board:\n"
        "1 2 3 . . ? P a b . . . 1\n"
        " . . . . . 1 . . . . . .\n";
    const BoardLayout layout = Parse(text);
    EXPECT_EQ(layout.name, "Stem");
    EXPECT_EQ(layout.teaches, "cut the stem");
    EXPECT_EQ(layout.bullets, BoardLayout::Bullets::Board);
    EXPECT_EQ(layout.shotsPerPush, 6);
    EXPECT_EQ(layout.pushSeconds, 12);
    EXPECT_EQ(layout.colourCount(), 3);
    EXPECT_EQ(layout.backgroundSet, 2);
    EXPECT_EQ(layout.starShots, (std::array<int, 3>{30, 20, 12}));
    ASSERT_EQ(layout.rows(), 2);
    using K = BoardLayout::Cell::Kind;
    EXPECT_EQ(layout.at(2, 0), (BoardLayout::Cell{K::Colour, 3}));
    EXPECT_EQ(layout.at(5, 0).kind, K::Random);
    EXPECT_EQ(layout.at(6, 0).kind, K::Panda);
    EXPECT_EQ(layout.at(8, 0), (BoardLayout::Cell{K::Variable, 1}));
    EXPECT_EQ(layout.at(5, 1), (BoardLayout::Cell{K::Colour, 1}));
    // The index is row first, then cell, unlike at(x, y): cell 5 of an odd row is in text column 2
    // * 5 + 2 = 12.
    EXPECT_EQ(layout.places[1][5].column, 12);

    const BoardLayout again = Parse(layout.Format());
    EXPECT_EQ(again.cells, layout.cells);
    EXPECT_EQ(again.Format(), layout.Format());
}

TEST(BoardLayout, DefaultsAreTheClassicRules) {
    const BoardLayout layout = Parse("board:\n" + FullRow);
    EXPECT_EQ(layout.bullets, BoardLayout::Bullets::Classic);
    // Zero means that no shot count was given: a layout that names one must give 1 to 99.
    EXPECT_EQ(layout.shotsPerPush, 0);
    EXPECT_EQ(layout.colourCount(), 2);
}

TEST(BoardLayout, ParseErrorsNameFileLineAndColumn) {
    const std::string rows12(12 * 2, ' ');
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"colour: 3\nboard:\n" + FullRow, "t.txt:1:1: unknown field \"colour\""},
        {"bullets: some\nboard:\n" + FullRow, "t.txt:1:10: bullets must be classic or board"},
        {"pressure: shots 0\nboard:\n" + FullRow, "t.txt:1:11: pressure must be time or shots N (N from 1 to 99)"},
        {"push: 16\nboard:\n" + FullRow, "t.txt:1:7: push must be a whole number from 1 to 15"},
        {"colours: 7\nboard:\n" + FullRow, "t.txt:1:10: colours must be a whole number from 2 to 6"},
        {"stars: 10 12 8\nboard:\n" + FullRow,
         "t.txt:1:8: stars must not rise: the most shots for one star, then two, then three"},
        {"stars: 10 8\nboard:\n" + FullRow, "t.txt:1:8: stars must be three whole numbers from 1 to 999"},
        {"name: a\nname: b\nboard:\n" + FullRow, "t.txt:2:1: \"name\" is given twice"},
        {"board:\n1 1 1 x 1 1 1 1 1 1 1 1 1\n", "t.txt:2:7: 'x' is not a cell (. 1-6 P ? a-f)"},
        {"board:\n1 1 1 7 1 1 1 1 1 1 1 1 1\n", "t.txt:2:7: '7' is not a cell (. 1-6 P ? a-f)"},
        {"board:\n1 1 11 1 1 1 1 1 1 1 1 1\n", "t.txt:2:6: cells are one character each, with blanks between them"},
        {"board:\n1 1 1 1 1 1 1 1 1 1 1 1\n", "t.txt:2:24: row 0 has 12 cells; even rows hold 13"},
        {"board:\n" + FullRow + FullRow, "t.txt:3:25: row 1 holds 12 cells (odd rows hold 12)"},
        {"name: x\n", "t.txt:2:1: no \"board:\" line: the rows of the board are missing"},
        {"board:\n", "t.txt:2:1: the board has no rows"},
        {"board: 1\n", "t.txt:1:8: the rows start on the line after \"board:\""},
    };
    // Columns count from 1. The x in cell 3 is in column 2 * 3 + 1 = 7; a row of twelve cells
    // fills 23 columns, so the missing cell is reported just past them, at 24.
    for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.error) << c.text;

    std::string tooMany = "board:\n";
    for (int y = 0; y < 16; ++y) tooMany += y % 2 ? OddRow : FullRow;
    EXPECT_EQ(ParseError(tooMany), "t.txt:17:1: a board holds at most 15 rows");
}

TEST(BoardLayout, ValidationKeepsTheBoardsRules) {
    struct Case {
        std::string text;
        std::vector<std::string> findings;
    } cases[] = {
        {"colours: 3\nboard:\n1 2 3 . . . . . . . . . .\n 1 . . . . . . . . . . .\n", {}},
        {"colours: 3\nboard:\n1 2 3 . . . . . . . . . .\n . . . . . . 2 . . . . .\n",
         {"t.txt:4:14: error: the ball in column 6, row 1 is not held from row 0: it would fall at once"}},
        {"colours: 2\nboard:\n1 2 3 . . . . . . . . . .\n",
         {"t.txt:3:5: error: colour 3 but the level has 2 colours"}},
        {"colours: 2\nboard:\na b c . . . . . . . . . .\n",
         {"t.txt:1:1: error: 3 colour variables need 3 colours; the level has 2"}},
        {"colours: 3\nboard:\nP 2 3 1 . . . . . . . . .\n", {"t.txt:3:1: error: a panda cannot hang in row 0"}},
        {"colours: 4\nboard:\n1 2 3 . . . . . . . . . .\n",
         {"t.txt:1:1: warning: at most 3 of the level's 4 colours are on the board: bullets of the others are dead "
          "from the first shot"}},
        // Bullets from the board's colours never draw a colour that is gone, and "?" may draw any.
        {"colours: 4\nbullets: board\nboard:\n1 2 3 . . . . . . . . . .\n", {}},
        {"colours: 4\nboard:\n1 2 ? . . . . . . . . . .\n", {}},
        {"colours: 3\nboard:\n. . . . . . . . . . . . .\n", {"t.txt:1:1: error: the board has no ball"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Findings(c.text), c.findings) << c.text;
}

TEST(BoardLayout, AllRandomLayoutGivesTheClassicFillDrawForDraw) {
    // The classic fill, written out as the board has always done it.
    auto classic = [](std::uint64_t seed, int rows, int colours) {
        Random random(seed);
        std::vector<std::vector<int>> out;
        const HexGrid grid(13, 30);
        for (int x = 0; x < 13; ++x)
            for (int y = 0; y < rows; ++y) {
                if (!grid.valid(x, y)) continue;
                // Both numbers are drawn again for each valid place, even where they cannot match,
                // and the colour is drawn only when they do not. Leaving out or moving one draw
                // would shift the numbers after it.
                const int a = random.range(2, 6);
                const int b = random.range(3, 7);
                out.push_back({x, y, x == a && y == b ? 0 : random.range(1, colours + 1)});
            }
        out.push_back({random.range(0, 1 << 30)});  // the generator is left where the classic fill leaves it
        return out;
    };
    // 30 rows and 8 colours are more than a layout file may ask for (15 and 6), so the random
    // layout must not be held to the parser's limits. With one row, y stays 0 while b is at least
    // 3, so no place gets colour 0.
    for (auto [seed, rows, colours] : {std::tuple{1u, 5, 3}, {7u, 9, 5}, {42u, 30, 8}, {3u, 1, 2}}) {
        EngineDraws draws(seed);
        std::vector<std::vector<int>> filled;
        FillFromLayout(BoardLayout::Random(rows, colours), draws,
                       [&](const PlacedBall& b) { filled.push_back({b.x, b.y, b.colour}); });
        filled.push_back({draws.range(0, 1 << 30)});
        EXPECT_EQ(filled, classic(seed, rows, colours)) << "seed " << seed << ", " << rows << " rows";
    }
}

TEST(BoardLayout, ColourVariablesTakeDistinctColoursAndFixedCellsDrawNothing) {
    const BoardLayout layout = Parse("colours: 4\nboard:\na b c d a 1 2 . . . . . .\n");
    std::set<std::vector<int>> seenPatterns;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        EngineDraws draws(seed);
        std::vector<int> colours;
        FillFromLayout(layout, draws, [&](const PlacedBall& b) { colours.push_back(b.colour); });
        ASSERT_EQ(colours.size(), 7u);
        // The first four balls are a, b, c and d; the set drops duplicates, so a size of 4 means
        // four different colours.
        EXPECT_EQ(std::set<int>(colours.begin(), colours.begin() + 4).size(), 4u) << "seed " << seed;
        EXPECT_EQ(colours[4], colours[0]);
        EXPECT_EQ(colours[5], 1);
        EXPECT_EQ(colours[6], 2);
        for (int c : colours) EXPECT_TRUE(c >= 1 && c <= 4);
        seenPatterns.insert(colours);
        // Four variables drew three times (4, 3, 2 and 1 left: the last is a draw of [0, 1)).
        EngineDraws replay(seed);
        for (int left = 4; left >= 1; --left) replay.range(0, left);
        EngineDraws after(seed);
        FillFromLayout(layout, after, [](const PlacedBall&) {});
        // Equal next numbers show that the fill used up the same draws as the replay: the second a
        // and the fixed 1 and 2 took none.
        EXPECT_EQ(after.range(0, 1000), replay.range(0, 1000));
    }
    // Four letters can share out four colours in 4 * 3 * 2 * 1 = 24 ways, and 60 seeds must show
    // more than 10 of them.
    EXPECT_GT(seenPatterns.size(), 10u);  // the letters do not always take the same colours
}

}  // namespace

namespace {
TEST(ShippedLayouts, AreReadableAndKeepTheBoardsRules) {
    const std::filesystem::path folder = std::filesystem::path(HEXPOP_SOURCE_DIR) / "data" / "layouts";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        ++count;
        SCOPED_TRACE(entry.path().filename().string());
        BoardLayout layout;
        // A file that cannot be read ends the test here, before the remaining files. Findings,
        // warnings included, are failures too, but they let the loop go on, so one run can list
        // them for several files.
        ASSERT_NO_THROW(layout = LoadLayout(entry.path().string()));
        EXPECT_FALSE(layout.name.empty());
        EXPECT_FALSE(layout.teaches.empty());
        for (const LayoutFinding& f : ValidateLayout(layout)) ADD_FAILURE() << f.text(entry.path().string());
    }
    // Keeps a folder without any .txt file from passing.
    EXPECT_GT(count, 0);
}
}  // namespace
