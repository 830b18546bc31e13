// The same-colour search and the support check of GridManager.
#include <algorithm>

#include "board/GridManager.h"
#include "play/Ball.h"

namespace {
bool contains(const std::vector<GridCell*>& list, const GridCell* cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}
}  // namespace

// --- Same colour -----------------------------------------------------------------------

std::vector<GridCell*> GridManager::GetNeighborSameColorBalls(Common::BallColors color, int x, int y) const {
    std::vector<GridCell*> result = GetNeighborCells(x, y);
    std::erase_if(result, [&](GridCell* c) {
        const Ball* ball = c->Ball.get();
        return !ball || ball->GetBallColor() != color;
    });
    return result;
}

std::vector<GridCell*> GridManager::GetListNeighborsSameColorRecursive(const Ball& bullet) const {
    const GridCell* own = bullet.GetGridPosition();
    if (!own) return {};
    Common::BallColors color = bullet.GetBallColor();
    std::vector<GridCell*> group;
    std::vector<GridCell*> frontier = GetNeighborSameColorBalls(color, own->X, own->Y);
    // Breadth first, one ring at a time, so the group lists nearer balls first.
    for (;;) {
        std::vector<GridCell*> nextRing;
        for (GridCell* f : frontier)
            for (GridCell* found : GetNeighborSameColorBalls(color, f->X, f->Y))
                if (found != own && !contains(frontier, found) && !contains(nextRing, found) && !contains(group, found))
                    nextRing.push_back(found);
        group.insert(group.end(), frontier.begin(), frontier.end());
        frontier = std::move(nextRing);
        if (frontier.empty()) break;
    }
    return group;
}

// --- Parents and side balls --------------------------------------------------------------

GridManager::CellPair GridManager::occupiedOf(const std::array<HexCell, 2>& candidates) const {
    CellPair result;
    for (const HexCell& c : candidates)
        if (IsOccupiedBall(c.x, c.y)) result.push(GetGridCell(c.x, c.y));
    return result;
}

bool GridManager::hasOccupiedParent(int x, int y) const {
    for (const HexCell& c : HexGrid::Parents(x, y))
        if (IsOccupiedBall(c.x, c.y)) return true;
    return false;
}

std::vector<GridCell*> GridManager::toList(const CellPair& pair) { return {pair.begin(), pair.end()}; }

std::vector<GridCell*> GridManager::getParentBallsBasedCell(const GridCell& cell) const {
    return toList(occupiedOf(HexGrid::Parents(cell.X, cell.Y)));
}

std::vector<GridCell*> GridManager::getSameLevelBallsBasedCell(const GridCell& cell) const {
    return toList(occupiedOf(HexGrid::Sides(cell.X, cell.Y)));
}

std::vector<GridCell*> GridManager::getSameLevelNoParentBallBasedCell(const GridCell& cell) const {
    std::vector<GridCell*> result;
    for (GridCell* side : occupiedOf(HexGrid::Sides(cell.X, cell.Y)))
        if (!hasOccupiedParent(side->X, side->Y)) result.push_back(side);
    return result;
}

std::vector<Ball*> GridManager::getListBallsFromListCells(const std::vector<GridCell*>& listCell) const {
    std::vector<Ball*> result;
    for (GridCell* cell : listCell)
        if (Ball* ball = cell->Ball.get()) result.push_back(ball);
    return result;
}

// --- Support check -----------------------------------------------------------------------

std::vector<Ball*> GridManager::GetListUnHoldBallsAndUnHoldFromGridRecursive() {
    std::vector<Ball*> dropped;
    // A pass that takes balls out may leave others unheld below them: go again until
    // a pass takes nothing. Each pass appends, so the order is that of the passes.
    while (supportPass(dropped)) {
    }
    return dropped;
}

void GridManager::dropInto(GridCell& cell, std::vector<Ball*>& dropped) {
    dropped.push_back(cell.Ball.get());
    RemoveBallFromGridCell(cell);
}

// The row rule, not a connectivity search: a ball is held by an occupied cell above
// it, or by side balls that are themselves held from above. Two neighbours of a row
// with nothing above them fall together once the left one has been put off. This runs
// every fixed step while explosions settle, so it works on stack pairs and the one
// reused put-off list, and a pass that takes nothing out allocates nothing.
bool GridManager::supportPass(std::vector<Ball*>& dropped) {
    std::size_t before = dropped.size();
    for (int y = 1; y < _gridSizeY; ++y) {
        undecided_.clear();
        for (int x = 0; x < _gridSizeX; ++x) {
            if (!IsOccupiedBall(x, y)) continue;
            GridCell& cell = *GetGridCell(x, y);
            if (hasOccupiedParent(x, y)) continue;
            CellPair sides = occupiedOf(HexGrid::Sides(x, y));
            if (sides.empty()) {
                dropInto(cell, dropped);
                continue;
            }
            bool everySideHeld = std::all_of(sides.begin(), sides.end(),
                                             [&](const GridCell* s) { return hasOccupiedParent(s->X, s->Y); });
            if (everySideHeld) continue;
            CellPair pending;
            for (GridCell* side : sides)
                if (contains(undecided_, side)) pending.push(side);
            if (pending.empty()) {
                undecided_.push_back(&cell);
                continue;
            }
            dropInto(cell, dropped);
            for (GridCell* p : pending) {
                dropInto(*p, dropped);
                std::erase(undecided_, p);
            }
        }
    }
    undecided_.clear();
    return dropped.size() > before;
}
