#pragma once
#include "rules/HexBoard.h"

class GridManager;

// The board as the player reads it before a shot. The player tries each landing on a
// copy, to see what would pop and what would fall, with the board's own rules
// (HexBoard: three of a colour pop, the row rule decides what stays held).
class AutoplayBoard : public HexBoard {
public:
    struct Landing {
        int popped = 0;   // the shot included, when three or more of its colour meet
        int dropped = 0;  // balls left without hold once the group has gone
        int sameColourNeighbours = 0;
    };

    using HexBoard::HexBoard;
    explicit AutoplayBoard(const HexBoard& board) : HexBoard(board) {}
    static AutoplayBoard Read(const GridManager& grid);

    // What a ball of `colour` settling in the free cell `cell` would do.
    Landing land(Cell cell, int colour) const;
};
