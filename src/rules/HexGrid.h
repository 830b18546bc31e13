#pragma once
#include <array>

// A cell of the board: column x, row y, row 0 at the top.
struct HexCell {
    int x = 0;
    int y = 0;
    bool operator==(const HexCell&) const = default;
};

// The board's hex geometry, one for the board and for the built-in player's copy of it.
// Odd rows sit half a cell to the right of even ones and hold one cell fewer.
class HexGrid {
public:
    constexpr HexGrid(int columns, int rows) : columns_(columns), rows_(rows) {}

    static constexpr bool OddRow(int y) { return (y & 1) != 0; }
    constexpr bool valid(int x, int y) const {
        return x >= 0 && y >= 0 && x < columns_ && y < rows_ && !(OddRow(y) && x >= columns_ - 1);
    }
    // The neighbour candidates in the board's fixed order: below, above, right, left, the
    // other cell below, the other cell above (the last two lie one column on the side the
    // row is shifted to). Some may be off the board.
    static constexpr std::array<HexCell, 6> Neighbours(int x, int y) {
        const int side = OddRow(y) ? 1 : -1;
        return {{{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}, {x + side, y + 1}, {x + side, y - 1}}};
    }
    // The two cells above that hold (x, y).
    static constexpr std::array<HexCell, 2> Parents(int x, int y) {
        return {{{x, y - 1}, {OddRow(y) ? x + 1 : x - 1, y - 1}}};
    }
    // The cells beside (x, y), left then right.
    static constexpr std::array<HexCell, 2> Sides(int x, int y) { return {{{x - 1, y}, {x + 1, y}}}; }

private:
    int columns_;
    int rows_;
};
