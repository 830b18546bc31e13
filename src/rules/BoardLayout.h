#pragma once
#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/HexGrid.h"

// A designed board as a designer writes it: a short header, then the board row by row.
//
//     name: Cut the stem
//     teaches: a ball that holds others drops them all
//     bullets: board            classic (any of the level's colours) | board (colours still on it)
//     pressure: shots 6         time (push-downs on the clock) | shots N (one every N shots)
//     push: 12                  the level's four numbers, where the layout is a level of its own:
//     colours: 3                  seconds between push-downs, colours in play, picture set;
//     background: 1               the rows are the board's own
//     stars: 30 22 16           the most shots a win may take for one, two, three stars
//     board:
//     1 1 2 2 3 3 . 3 3 2 2 1 1
//      . . . . . 1 1 . . . . .
//
// Cells, one character each, separated by blanks: "." empty, "1"-"6" a colour, "P" a
// panda, "?" a cell of the classic random fill, "a"-"f" colour variables (each letter one
// colour drawn at level start, different letters different colours). Even rows hold 13
// cells, odd rows 12; an odd row is written one blank further in, half a cell to the
// right, as the board draws it. Lines starting with "#" are comments.
struct BoardLayout {
    static constexpr int Columns = 13;
    static constexpr int MaxRows = 15;
    static constexpr int MaxColour = 6;     // 7 and 8 are the boosters' colours
    static constexpr int MaxVariables = 6;  // "a" to "f"

    enum class Bullets { Classic, Board };

    struct Cell {
        enum class Kind : std::uint8_t { Empty, Colour, Panda, Random, Variable };
        Kind kind = Kind::Empty;
        // The colour (1-6) of a Colour cell, the variable (0 = "a") of a Variable cell.
        int value = 0;
        bool operator==(const Cell&) const = default;
        bool ball() const { return kind != Kind::Empty; }
    };

    // Where a cell was written, for messages: 1-based line and column of its file.
    struct Place {
        int line = 0;
        int column = 0;
    };

    std::string fileName;
    std::string name;
    std::string teaches;
    Bullets bullets = Bullets::Classic;
    int shotsPerPush = 0;  // 0: push-downs on the clock
    int pushSeconds = 10;
    int colours = 0;  // 0: as many as the board uses (see colourCount)
    int backgroundSet = 0;
    std::array<int, 3> starShots{};  // all 0: no stars to earn
    std::vector<std::vector<Cell>> cells;  // cells[y][x], row 0 at the top
    std::vector<std::vector<Place>> places;

    int rows() const { return static_cast<int>(cells.size()); }
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
    // The colours in play: the header's, else the highest colour written, at least as
    // many as the variables and never below 2.
    int colourCount() const;
    int variableCount() const;

    // A board of `rows` rows of "?" with the classic rules: the classic fill of that many rows.
    static BoardLayout Random(int rows, int colours);

    // The layout as a file holds it; Parse reads it back to an equal layout.
    std::string Format() const;
};

// A layout that cannot be read. The message starts "file:line:column: ".
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a layout; throws LayoutError on the first thing that is not a layout (an unknown
// field, a bad value, a cell that is not one, a row of the wrong length, too many rows).
BoardLayout ParseLayout(std::istream& in, const std::string& fileName);
BoardLayout LoadLayout(const std::string& path);

// What a designer is told of a readable layout: errors stop it being played, warnings do not.
struct LayoutFinding {
    enum class Severity { Error, Warning };
    Severity severity = Severity::Error;
    BoardLayout::Place place;
    std::string message;
    // "file:line:column: error: message"
    std::string text(const std::string& fileName) const;
};

// The board's rules on a readable layout: every ball held from row 0 by the row rule,
// colours within the level's count, variables no more than the colours, no panda in
// row 0; a warning when some of the level's colours can never be on the board while
// bullets are drawn from all of them.
std::vector<LayoutFinding> ValidateLayout(const BoardLayout& layout);
bool HasErrors(const std::vector<LayoutFinding>& findings);

// One ball of a filled board, in fill order: colour 0 for a panda.
struct PlacedBall {
    int x = 0;
    int y = 0;
    int colour = 0;
    bool panda() const { return colour == 0; }
};

// The draws the fill makes, from the game's own generator: a whole number in [lo, hi).
class FillDraws {
public:
    virtual ~FillDraws() = default;
    virtual int range(int lo, int hi) = 0;
};

// Fills the board from a layout, calling `place` for each ball in fill order: column by
// column, top to bottom within a column. First the colour variables are drawn, "a" first,
// each from the colours the earlier letters left (no draw at all without variables). A
// "?" cell draws as the classic fill does: a panda column in [2, 6), a panda row in [3, 7),
// and, unless the cell is that panda's, a colour in [1, colours + 1). Other cells draw
// nothing. So an all-"?" layout of N rows gives the classic fill of N rows, draw for draw.
template <class Place>
void FillFromLayout(const BoardLayout& layout, FillDraws& draws, Place&& place);

// The colours the variables of `layout` take under `draws` ("a" first).
std::array<int, BoardLayout::MaxVariables> DrawVariables(const BoardLayout& layout, FillDraws& draws);

template <class Place>
void FillFromLayout(const BoardLayout& layout, FillDraws& draws, Place&& place) {
    constexpr int PandaColumnFrom = 2, PandaColumnTo = 6, PandaRowFrom = 3, PandaRowTo = 7;
    const auto variables = DrawVariables(layout, draws);
    const int colours = layout.colourCount();
    const HexGrid grid(BoardLayout::Columns, layout.rows());
    for (int x = 0; x < BoardLayout::Columns; ++x)
        for (int y = 0; y < layout.rows(); ++y) {
            if (!grid.valid(x, y)) continue;
            const BoardLayout::Cell& cell = layout.at(x, y);
            using Kind = BoardLayout::Cell::Kind;
            switch (cell.kind) {
                case Kind::Empty: break;
                case Kind::Colour: place(PlacedBall{x, y, cell.value}); break;
                case Kind::Panda: place(PlacedBall{x, y, 0}); break;
                case Kind::Variable: place(PlacedBall{x, y, variables[static_cast<std::size_t>(cell.value)]}); break;
                case Kind::Random: {
                    // The draws come in this order on every cell, panda or not, so a seed gives one board.
                    const int pandaColumn = draws.range(PandaColumnFrom, PandaColumnTo);
                    const int pandaRow = draws.range(PandaRowFrom, PandaRowTo);
                    place(PlacedBall{x, y, x == pandaColumn && y == pandaRow ? 0 : draws.range(1, colours + 1)});
                    break;
                }
            }
        }
}
