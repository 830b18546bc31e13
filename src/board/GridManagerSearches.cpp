// The same-colour search and the support check of GridManager.
#include <bit>

#include "board/GridManager.h"
#include "board/Ball.h"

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
    HexBoard board = ReadBoard();
    board.set(own->X, own->Y, static_cast<int>(bullet.GetBallColor()));
    // Ring by ring, nearer balls first; the shot's own cell leads the board's group and is left out.
    const std::vector<HexCell> found = board.group({own->X, own->Y});
    std::vector<GridCell*> group;
    group.reserve(found.size() - 1);
    for (auto c = found.begin() + 1; c != found.end(); ++c) group.push_back(GetGridCell(c->x, c->y));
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

// --- The board as a value ---------------------------------------------------------------

// In the order the cells lie in memory, into one word per row: this read is most of
// what the support check costs.
void GridManager::readOccupancy(HexBoard& board) const {
    std::array<HexBoard::Row, HexBoard::MaxRows> rows{};
    for (int x = 0; x < _gridSizeX; ++x)
        for (int y = 0; y < _gridSizeY; ++y)
            rows[y] |= static_cast<HexBoard::Row>(GetGridCell(x, y)->IsOccupied()) << x;
    for (int y = 0; y < _gridSizeY; ++y) board.setRow(y, rows[y]);
}

HexBoard GridManager::ReadBoard() const {
    HexBoard board(_gridSizeX, _gridSizeY);
    readOccupancy(board);
    for (int y = 0; y < _gridSizeY; ++y)
        for (HexBoard::Row row = board.row(y); row != 0; row &= row - 1) {
            const int x = std::countr_zero(row);
            board.set(x, y, static_cast<int>(GetGridCell(x, y)->Ball->GetBallColor()));
        }
    return board;
}

// --- Support check -----------------------------------------------------------------------

// This runs every fixed step while explosions settle: on the reused copy and list, a check
// that takes nothing out allocates nothing. The row rule needs no colours, and reading
// them would add half again to the check.
std::vector<Ball*> GridManager::GetListUnHoldBallsAndUnHoldFromGridRecursive() {
    readOccupancy(board_);
    taken_.clear();
    board_.dropUnheld(&taken_);
    std::vector<Ball*> dropped;
    dropped.reserve(taken_.size());
    for (const HexCell& c : taken_) {
        GridCell& cell = *GetGridCell(c.x, c.y);
        dropped.push_back(cell.Ball.get());
        RemoveBallFromGridCell(cell);
    }
    return dropped;
}
