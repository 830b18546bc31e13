#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/HexGrid.h"

// The board as a value: which cells hold a ball and of which colour, on the board's hex
// geometry (HexGrid), with the board's rules on it: the same-colour group and the row
// rule that decides what stays held. The grid reads one from its cells for every search;
// the built-in player copies one and tries its shots on the copies.
//
// A fixed-size value: copying it or running the support check never allocates. Each row's
// occupancy is one machine word, bit x for column x.
class HexBoard {
public:
    static constexpr int MaxColumns = 32;
    static constexpr int MaxRows = 32;
    static constexpr int Empty = -1;
    // Pandas and anything without a colour never join a group.
    static constexpr int NoColour = 0;

    using Cell = HexCell;
    using Row = std::uint32_t;

    // Up to a few neighbours, without the heap.
    class Cells {
    public:
        void push(Cell c) { cells_[count_++] = c; }
        const Cell* begin() const { return cells_.data(); }
        const Cell* end() const { return cells_.data() + count_; }
        std::size_t size() const { return count_; }

    private:
        std::array<Cell, 6> cells_{};
        std::size_t count_ = 0;
    };

    // An empty board; throws std::invalid_argument beyond MaxColumns x MaxRows.
    HexBoard(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool valid(int x, int y) const { return HexGrid(columns_, rows_).valid(x, y); }
    bool occupied(int x, int y) const { return valid(x, y) && ((occupancy_[y] >> x) & 1u) != 0; }
    // The colour in (x, y), Empty when the cell is free or off the board.
    int colour(int x, int y) const { return occupied(x, y) ? colours_[index(x, y)] : Empty; }
    // Puts a ball of `colour` (0 to 127) into the valid cell (x, y), or frees it with Empty.
    void set(int x, int y, int colour) {
        if (colour == Empty) {
            occupancy_[y] &= ~(Row{1} << x);
            return;
        }
        occupancy_[y] |= Row{1} << x;
        colours_[index(x, y)] = static_cast<std::int8_t>(colour);
    }
    int ballCount() const;
    // The occupancy of row y, bit x for column x.
    Row row(int y) const { return occupancy_[y]; }
    // Fills row y (0 <= y < rows) with balls without colour where `occupied` has a bit
    // for a valid cell, and frees its other cells.
    void setRow(int y, Row occupied);

    // The valid neighbours in the board's order: below, above, right, left, the other
    // below, the other above.
    Cells neighbours(int x, int y) const;
    // The same-colour group reached from `start`, `start` first, then ring by ring, each
    // ring in the order found. A free cell or a ball without colour is a group of one.
    std::vector<Cell> group(Cell start) const;
    // Takes out, pass after pass until a pass takes nothing, every ball the row rule no
    // longer holds; appends the cells taken to `taken` (when given) in the order taken
    // and returns how many. Allocates nothing unless `taken` has to grow.
    int dropUnheld(std::vector<Cell>* taken = nullptr);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * MaxColumns + x); }
    void take(int x, int y, std::vector<Cell>* taken);
    int supportPass(std::vector<Cell>* taken);

    int columns_;
    int rows_;
    std::array<Row, MaxRows> occupancy_{};
    std::array<std::int8_t, static_cast<std::size_t>(MaxColumns * MaxRows)> colours_{};
};
