#pragma once
#include <vector>

#include "board/HexGrid.h"

class GridManager;

// The board as the player reads it before a shot: which colour sits in every cell. The
// player tries each landing on a copy, to see what would pop and what would fall, with
// the board's own rules (three of a colour pop; the row rule decides what stays held) on
// the board's own geometry (HexGrid).
class AutoplayBoard {
public:
    static constexpr int Empty = -1;
    // Pandas and anything without a colour never join a group.
    static constexpr int NoColour = 0;

    using Cell = HexCell;
    struct Landing {
        int popped = 0;   // the shot included, when three or more of its colour meet
        int dropped = 0;  // balls left without hold once the group has gone
        int sameColourNeighbours = 0;
    };

    AutoplayBoard(int columns, int rows);
    static AutoplayBoard Read(const GridManager& grid);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool valid(int x, int y) const;
    bool occupied(int x, int y) const { return valid(x, y) && at(x, y) != Empty; }
    int colour(int x, int y) const { return valid(x, y) ? at(x, y) : Empty; }
    void set(int x, int y, int colour) { at(x, y) = colour; }
    int ballCount() const;

    // The board's neighbour order: below, above, right, left, the other below, the other above.
    std::vector<Cell> neighbours(int x, int y) const;
    // What a ball of `colour` settling in the free cell `cell` would do.
    Landing land(Cell cell, int colour) const;
    // The same-colour group reached from `cell`, itself included.
    std::vector<Cell> group(Cell cell) const;
    // Removes, pass after pass, every ball the row rule no longer holds; returns how many.
    int dropUnheld();

private:
    int& at(int x, int y) { return cells_[static_cast<std::size_t>(x * rows_ + y)]; }
    int at(int x, int y) const { return cells_[static_cast<std::size_t>(x * rows_ + y)]; }
    bool hasParent(int x, int y) const;
    int supportPass();

    int columns_;
    int rows_;
    std::vector<int> cells_;
};
