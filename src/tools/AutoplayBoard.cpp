/*
 * Works out what a shot would do by playing it on a copy of the board, so the board itself stays
 * as read. A group of three or more is removed first, and only then is the rest checked for hold,
 * since what falls depends on the gap the group leaves.
 */
#include "tools/AutoplayBoard.h"

#include "board/GridManager.h"

AutoplayBoard AutoplayBoard::Read(const GridManager& grid) { return AutoplayBoard(grid.ReadBoard()); }

AutoplayBoard::Landing AutoplayBoard::land(Cell cell, int shotColour) const {
    Landing result;
    for (const Cell& n : neighbours(cell.x, cell.y))
        if (colour(n.x, n.y) == shotColour && shotColour != NoColour) ++result.sameColourNeighbours;
    HexBoard after = *this;
    after.set(cell.x, cell.y, shotColour);
    const std::vector<Cell> popped = after.group(cell);
    if (popped.size() < 3) return result;
    for (const Cell& p : popped) after.set(p.x, p.y, Empty);
    result.popped = static_cast<int>(popped.size());
    result.dropped = after.dropUnheld();
    return result;
}
