/*
 * Reads a level's text into a BoardLayout, writes it back, checks it and draws colours for its
 * letter cells. Parsing throws at the first fault in the text, while validation takes a parsed
 * layout and gathers its findings in a list, so that several can be shown at once. Both point to a
 * line and column, which the layout carries beside its cells in places. The two grids must keep
 * the same shape, since validation looks up a cell's place by the same row and column.
 */
#include "rules/BoardLayout.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "rules/HexBoard.h"

namespace {

using Cell = BoardLayout::Cell;
using Kind = Cell::Kind;

constexpr const char* BoardField = "board";
// Used in the message for a bad character only. CellOf decides what is accepted, from MaxColour
// and MaxVariables, so a change to either limit needs this text changed too.
constexpr const char* CellChars = ". 1-6 P ? a-f";

// Never returns, so callers may use a value right after the check that would have failed on it.
[[noreturn]] void Fail(const std::string& file, int line, int column, const std::string& message) {
    throw LayoutError(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message);
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The whole text must be digits, with at most a leading minus: "12x", "+3" and a number too large
// for an int all come back empty. Negative numbers do pass, and the callers' ranges turn them
// down.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Colours count from one and variables from zero: '3' becomes value 3, but 'c' becomes value 2.
// CharOf is the inverse and must change together with this.
std::optional<Cell> CellOf(char c) {
    if (c == '.') return Cell{};
    if (c >= '1' && c <= '0' + BoardLayout::MaxColour) return Cell{Kind::Colour, c - '0'};
    if (c == 'P') return Cell{Kind::Panda, 0};
    if (c == '?') return Cell{Kind::Random, 0};
    if (c >= 'a' && c < 'a' + BoardLayout::MaxVariables) return Cell{Kind::Variable, c - 'a'};
    return std::nullopt;
}

char CharOf(const Cell& cell) {
    switch (cell.kind) {
        case Kind::Empty: return '.';
        case Kind::Colour: return static_cast<char>('0' + cell.value);
        case Kind::Panda: return 'P';
        case Kind::Random: return '?';
        case Kind::Variable: return static_cast<char>('a' + cell.value);
    }
    return '.';
}

// Rows are stored Columns wide whatever their parity, so code that walks the written cells must
// stop here and leave the last slot of an odd row alone.
int CellsInRow(int y) { return HexGrid::OddRow(y) ? BoardLayout::Columns - 1 : BoardLayout::Columns; }

// One header field: its name, and what its value does to the layout (a message on a bad value).
struct Field {
    const char* name;
    // Returns an empty text when the value is good.
    std::string (*read)(BoardLayout&, const std::string&);
};

// The target is written only once the value has passed, so a bad value leaves the layout's default
// in place.
std::string ReadNumber(int& into, const std::string& value, int lo, int hi, const char* what) {
    const auto n = WholeNumber(value);
    if (!n || *n < lo || *n > hi)
        return std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    into = *n;
    return "";
}

// The parser looks fields up by name, so their order here is free. A new field needs its line in
// Format as well, or it is lost when a layout is written out.
const Field Fields[] = {
    {"name", [](BoardLayout& l, const std::string& v) { l.name = v; return std::string(); }},
    {"teaches", [](BoardLayout& l, const std::string& v) { l.teaches = v; return std::string(); }},
    {"bullets",
     [](BoardLayout& l, const std::string& v) {
         if (v == "classic") l.bullets = BoardLayout::Bullets::Classic;
         else if (v == "board") l.bullets = BoardLayout::Bullets::Board;
         else return std::string("bullets must be classic or board");
         return std::string();
     }},
    {"pressure",
     [](BoardLayout& l, const std::string& v) {
         if (v == "time") {
             // Zero stands for pushes by time; Format and the range check below rely on a shot
             // count being at least one.
             l.shotsPerPush = 0;
             return std::string();
         }
         const std::string shots = "shots ";
         // This asks whether the value starts with "shots ". The value arrives trimmed, so a bare
         // "shots" has no blank left to match and ends in the error.
         if (v.rfind(shots, 0) == 0) {
             const auto n = WholeNumber(Trim(v.substr(shots.size())));
             if (n && *n >= 1 && *n <= 99) {
                 l.shotsPerPush = *n;
                 return std::string();
             }
         }
         return std::string("pressure must be time or shots N (N from 1 to 99)");
     }},
    {"push", [](BoardLayout& l, const std::string& v) { return ReadNumber(l.pushSeconds, v, 1, 15, "push"); }},
    {"colours",
     [](BoardLayout& l, const std::string& v) {
         return ReadNumber(l.colours, v, 2, BoardLayout::MaxColour, "colours");
     }},
    {"stars",
     [](BoardLayout& l, const std::string& v) {
         std::istringstream in(v);
         // Collected apart and copied at the end, so a fault in the third number does not leave
         // the first two in the layout.
         std::array<int, 3> shots{};
         std::string word, extra;
         for (int& n : shots) {
             const auto read = (in >> word) ? WholeNumber(word) : std::nullopt;
             if (!read || *read < 1 || *read > 999) return std::string("stars must be three whole numbers from 1 to 999");
             n = *read;
         }
         if (in >> extra) return std::string("stars must be three whole numbers from 1 to 999");
         // Equal neighbours are allowed: "30 20 20" passes, "20 30 10" does not.
         if (!(shots[0] >= shots[1] && shots[1] >= shots[2]))
             return std::string("stars must not rise: the most shots for one star, then two, then three");
         l.starShots = shots;
         return std::string();
     }},
    {"background",
     [](BoardLayout& l, const std::string& v) { return ReadNumber(l.backgroundSet, v, 0, 99, "background"); }},
};

}  // namespace

// Counts up to the highest letter used, not the distinct letters: a board with only 'c' has three
// variables, since 'c' is index 2 in the drawn colours.
int BoardLayout::variableCount() const {
    int count = 0;
    for (const auto& row : cells)
        for (const Cell& c : row)
            if (c.kind == Kind::Variable) count = std::max(count, c.value + 1);
    return count;
}

// A given number of colours wins. Otherwise it is the largest of two, the highest digit and the
// variable count: digits up to 3 with letters up to 'e' make five.
int BoardLayout::colourCount() const {
    if (colours > 0) return colours;
    int highest = 2;
    for (const auto& row : cells)
        for (const Cell& c : row)
            if (c.kind == Kind::Colour) highest = std::max(highest, c.value);
    return std::max(highest, variableCount());
}

// The cells come from no file, so their places stay at the default.
BoardLayout BoardLayout::Random(int rows, int colours) {
    BoardLayout layout;
    layout.colours = colours;
    for (int y = 0; y < rows; ++y) {
        layout.cells.emplace_back(static_cast<std::size_t>(Columns), Cell{Kind::Random, 0});
        layout.places.emplace_back(static_cast<std::size_t>(Columns));
    }
    return layout;
}

// The result can be parsed again. Unset colours and stars are left out because their zeros would
// be rejected on reading; comments of the source text are not kept.
std::string BoardLayout::Format() const {
    std::ostringstream out;
    out << "name: " << name << "\n";
    if (!teaches.empty()) out << "teaches: " << teaches << "\n";
    out << "bullets: " << (bullets == Bullets::Board ? "board" : "classic") << "\n";
    out << "pressure: " << (shotsPerPush > 0 ? "shots " + std::to_string(shotsPerPush) : std::string("time")) << "\n";
    out << "push: " << pushSeconds << "\n";
    if (colours > 0) out << "colours: " << colours << "\n";
    out << "background: " << backgroundSet << "\n";
    if (starShots[0] > 0) out << "stars: " << starShots[0] << " " << starShots[1] << " " << starShots[2] << "\n";
    out << BoardField << ":\n";
    for (int y = 0; y < rows(); ++y) {
        // Cells stand two characters apart, so one blank shifts an odd row by half a cell, as on
        // the hex grid. The parser skips the blank.
        std::string line = HexGrid::OddRow(y) ? " " : "";
        for (int x = 0; x < CellsInRow(y); ++x) {
            if (x > 0) line += ' ';
            line += CharOf(at(x, y));
        }
        out << line << "\n";
    }
    return out.str();
}

// Works in two phases: header fields up to "board:", then rows to the end of the text. There is no
// way back, so a field written after the rows is read as cells and fails there.
BoardLayout ParseLayout(std::istream& in, const std::string& fileName) {
    BoardLayout layout;
    layout.fileName = fileName;
    std::set<std::string> seen;
    bool inBoard = false;
    int lineNumber = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The byte order mark goes before anything is measured; otherwise the first field's name
        // would not match and columns would be three too high.
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string trimmed = Trim(line);
        // Skipped lines still count in lineNumber but not as rows, so blank lines and comments
        // between rows do not shift the parity.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (!inBoard) {
            // The first colon splits the line, so a value may hold colons of its own.
            const auto colon = line.find(':');
            if (colon == std::string::npos)
                Fail(fileName, lineNumber, 1, "expected \"field: value\" or \"board:\" before the rows");
            const std::string key = Trim(line.substr(0, colon));
            const std::string value = Trim(line.substr(colon + 1));
            // With no value the search finds nothing and this comes to 0. The error below then
            // points just past the colon: for "push:" the colon is at index 4 and the column is 6.
            const int valueColumn = static_cast<int>(line.find_first_not_of(" \t", colon + 1)) + 1;
            if (key == BoardField) {
                if (!value.empty()) Fail(fileName, lineNumber, valueColumn, "the rows start on the line after \"board:\"");
                inBoard = true;
                continue;
            }
            const Field* field = std::find_if(std::begin(Fields), std::end(Fields),
                                              [&](const Field& f) { return key == f.name; });
            if (field == std::end(Fields)) Fail(fileName, lineNumber, 1, "unknown field \"" + key + "\"");
            if (!seen.insert(key).second) Fail(fileName, lineNumber, 1, "\"" + key + "\" is given twice");
            if (const std::string problem = field->read(layout, value); !problem.empty())
                Fail(fileName, lineNumber, valueColumn > 0 ? valueColumn : static_cast<int>(colon) + 2, problem);
            continue;
        }
        // The row is appended only when complete, so the count of rows so far is the index of this
        // one.
        const int y = layout.rows();
        if (y == BoardLayout::MaxRows)
            Fail(fileName, lineNumber, 1, "a board holds at most " + std::to_string(BoardLayout::MaxRows) + " rows");
        std::vector<Cell> row(static_cast<std::size_t>(BoardLayout::Columns));
        std::vector<BoardLayout::Place> places(static_cast<std::size_t>(BoardLayout::Columns));
        int count = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == ' ' || c == '\t') continue;
            const int column = static_cast<int>(i) + 1;
            const auto cell = CellOf(c);
            if (!cell) Fail(fileName, lineNumber, column, std::string("'") + c + "' is not a cell (" + CellChars + ")");
            // In "12" the error points at the 2, the character that should have been a blank.
            if (i + 1 < line.size() && line[i + 1] != ' ' && line[i + 1] != '\t')
                Fail(fileName, lineNumber, column + 1, "cells are one character each, with blanks between them");
            // Checked before the cell is stored, so the error names the first surplus cell and the
            // write below stays inside the row.
            if (count == CellsInRow(y))
                Fail(fileName, lineNumber, column,
                     "row " + std::to_string(y) + " holds " + std::to_string(CellsInRow(y)) + " cells (" +
                         (HexGrid::OddRow(y) ? "odd" : "even") + " rows hold " + std::to_string(CellsInRow(y)) + ")");
            row[static_cast<std::size_t>(count)] = *cell;
            places[static_cast<std::size_t>(count)] = {lineNumber, column};
            ++count;
        }
        if (count < CellsInRow(y))
            Fail(fileName, lineNumber, static_cast<int>(line.size()) + 1,
                 "row " + std::to_string(y) + " has " + std::to_string(count) + " cells; " +
                     (HexGrid::OddRow(y) ? "odd" : "even") + " rows hold " + std::to_string(CellsInRow(y)));
        layout.cells.push_back(std::move(row));
        layout.places.push_back(std::move(places));
    }
    if (!inBoard) Fail(fileName, lineNumber + 1, 1, "no \"board:\" line: the rows of the board are missing");
    if (layout.rows() == 0) Fail(fileName, lineNumber + 1, 1, "the board has no rows");
    return layout;
}

BoardLayout LoadLayout(const std::string& path) {
    // Binary mode keeps the bytes as they are on each platform; the parser removes the carriage
    // returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LayoutError(path + ":1:1: cannot be read");
    return ParseLayout(in, path);
}

std::string LayoutFinding::text(const std::string& fileName) const {
    return fileName + ":" + std::to_string(place.line) + ":" + std::to_string(place.column) + ": " +
           (severity == Severity::Error ? "error: " : "warning: ") + message;
}

std::vector<LayoutFinding> ValidateLayout(const BoardLayout& layout) {
    std::vector<LayoutFinding> findings;
    auto error = [&](BoardLayout::Place where, std::string message) {
        findings.push_back({LayoutFinding::Severity::Error, where, std::move(message)});
    };
    const int colours = layout.colourCount();
    // Findings about the level as a whole have no cell to point to and go to the start of the
    // file.
    const BoardLayout::Place top{1, 1};
    if (layout.variableCount() > colours)
        error(top, std::to_string(layout.variableCount()) + " colour variables need " +
                       std::to_string(layout.variableCount()) + " colours; the level has " + std::to_string(colours));

    HexBoard board(BoardLayout::Columns, layout.rows());
    std::set<int> fixedColours;
    int variables = layout.variableCount();
    bool randomCells = false;
    for (int y = 0; y < layout.rows(); ++y)
        for (int x = 0; x < BoardLayout::Columns; ++x) {
            if (!board.valid(x, y)) continue;
            const Cell& cell = layout.at(x, y);
            const BoardLayout::Place where = layout.places[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (!cell.ball()) continue;
            // Only where balls hang matters for the check of what is held, so colours are left
            // out.
            board.set(x, y, HexBoard::NoColour);
            if (cell.kind == Kind::Colour) {
                fixedColours.insert(cell.value);
                if (cell.value > colours)
                    error(where, "colour " + std::to_string(cell.value) + " but the level has " +
                                     std::to_string(colours) + " colours");
            }
            if (cell.kind == Kind::Random) randomCells = true;
            if (cell.kind == Kind::Panda && y == 0) error(where, "a panda cannot hang in row 0");
        }
    if (board.ballCount() == 0) {
        error(top, "the board has no ball");
        // The remaining checks need balls; without this return an empty board could also be warned
        // about missing colours.
        return findings;
    }
    std::vector<HexBoard::Cell> unheld;
    board.dropUnheld(&unheld);
    // Sorted by row, then column, so the errors come in the order in which the cells stand in the
    // file.
    std::sort(unheld.begin(), unheld.end(), [](auto a, auto b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const HexBoard::Cell& c : unheld)
        error(layout.places[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)],
              "the ball in column " + std::to_string(c.x) + ", row " + std::to_string(c.y) +
                  " is not held from row 0: it would fall at once");

    // An upper bound, since a variable may draw a colour that is also fixed: digits 1 and 2 with
    // the letter 'a' give at most three, which warns when the level has five. A random cell rules
    // the warning out.
    const int onBoard = static_cast<int>(fixedColours.size()) + variables;
    if (layout.bullets == BoardLayout::Bullets::Classic && !randomCells && onBoard < colours)
        findings.push_back({LayoutFinding::Severity::Warning, top,
                            "at most " + std::to_string(onBoard) + " of the level's " + std::to_string(colours) +
                                " colours are on the board: bullets of the others are dead from the first shot"});
    return findings;
}

bool HasErrors(const std::vector<LayoutFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const LayoutFinding& f) { return f.severity == LayoutFinding::Severity::Error; });
}

// Draws without putting back, so two variables never share a colour. With four colours, pick 1
// takes colour 2 and leaves 1, 3, 4; pick 1 again takes 3. Variables beyond the number of colours
// keep 0, and a board without variables uses up no draw.
std::array<int, BoardLayout::MaxVariables> DrawVariables(const BoardLayout& layout, FillDraws& draws) {
    std::array<int, BoardLayout::MaxVariables> chosen{};
    const int count = layout.variableCount();
    if (count == 0) return chosen;
    std::vector<int> left;
    for (int c = 1; c <= layout.colourCount(); ++c) left.push_back(c);
    for (int v = 0; v < count && !left.empty(); ++v) {
        const auto pick = static_cast<std::size_t>(draws.range(0, static_cast<int>(left.size())));
        chosen[static_cast<std::size_t>(v)] = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return chosen;
}
