#include "tools/AutoplayBoard.h"

#include <algorithm>

#include "board/GridManager.h"
#include "play/Ball.h"

AutoplayBoard::AutoplayBoard(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), Empty) {}

AutoplayBoard AutoplayBoard::Read(const GridManager& grid) {
    AutoplayBoard board(grid.GetGridSizeX(), grid.GetGridSizeY());
    for (int x = 0; x < board.columns_; ++x)
        for (int y = 0; y < board.rows_; ++y)
            if (grid.IsOccupiedBall(x, y))
                board.set(x, y, static_cast<int>(grid.GetGridCell(x, y)->Ball->GetBallColor()));
    return board;
}

bool AutoplayBoard::valid(int x, int y) const { return HexGrid(columns_, rows_).valid(x, y); }

int AutoplayBoard::ballCount() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](int c) { return c != Empty; }));
}

std::vector<AutoplayBoard::Cell> AutoplayBoard::neighbours(int x, int y) const {
    std::vector<Cell> out;
    for (const Cell& c : HexGrid::Neighbours(x, y))
        if (valid(c.x, c.y)) out.push_back(c);
    return out;
}

std::vector<AutoplayBoard::Cell> AutoplayBoard::group(Cell start) const {
    const int c = colour(start.x, start.y);
    if (c == Empty || c == NoColour) return {start};
    std::vector<Cell> found{start};
    for (std::size_t i = 0; i < found.size(); ++i)
        for (const Cell& n : neighbours(found[i].x, found[i].y))
            if (colour(n.x, n.y) == c && std::find(found.begin(), found.end(), n) == found.end()) found.push_back(n);
    return found;
}

AutoplayBoard::Landing AutoplayBoard::land(Cell cell, int shotColour) const {
    Landing result;
    for (const Cell& n : neighbours(cell.x, cell.y))
        if (colour(n.x, n.y) == shotColour && shotColour != NoColour) ++result.sameColourNeighbours;
    AutoplayBoard after = *this;
    after.set(cell.x, cell.y, shotColour);
    std::vector<Cell> popped = after.group(cell);
    if (popped.size() < 3) return result;
    for (const Cell& p : popped) after.set(p.x, p.y, Empty);
    result.popped = static_cast<int>(popped.size());
    result.dropped = after.dropUnheld();
    return result;
}

bool AutoplayBoard::hasParent(int x, int y) const {
    const auto parents = HexGrid::Parents(x, y);
    return occupied(parents[0].x, parents[0].y) || occupied(parents[1].x, parents[1].y);
}

// One top-to-bottom pass of the row rule. A ball with nothing above it stays when a
// ball beside it is held from above; two such balls side by side, neither held, go
// together. Removals count at once, so a ball whose hold fell earlier in the pass goes too.
int AutoplayBoard::supportPass() {
    int taken = 0;
    std::vector<int> undecided;
    for (int y = 1; y < rows_; ++y) {
        undecided.clear();
        for (int x = 0; x < columns_; ++x) {
            if (!occupied(x, y) || hasParent(x, y)) continue;
            const bool left = occupied(x - 1, y);
            const bool right = occupied(x + 1, y);
            if (!left && !right) {
                set(x, y, Empty);
                ++taken;
                continue;
            }
            const bool leftLoose = left && !hasParent(x - 1, y);
            const bool rightLoose = right && !hasParent(x + 1, y);
            if (!leftLoose && !rightLoose) continue;
            // Only the left side ball can have been put off already in this row.
            auto pending = std::find(undecided.begin(), undecided.end(), x - 1);
            if (!left || pending == undecided.end()) {
                undecided.push_back(x);
                continue;
            }
            set(x, y, Empty);
            set(x - 1, y, Empty);
            undecided.erase(pending);
            taken += 2;
        }
    }
    return taken;
}

int AutoplayBoard::dropUnheld() {
    int total = 0;
    for (int taken = supportPass(); taken > 0; taken = supportPass()) total += taken;
    return total;
}
