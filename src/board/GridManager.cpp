/*
 * Builds the cells, turns their coordinates into positions in the grid frame and finds the free
 * cell nearest to a point. Both nearest-cell searches only gather candidates, the top row or a
 * cell's neighbours, and share one scan that skips occupied cells and compares distances.
 */
#include "board/GridManager.h"

#include <cmath>

namespace {
bool isOddRow(int y) { return HexGrid::OddRow(y); }

// Farther than any point of the board: a cell this far away is never chosen.
constexpr float NoCellDistance = 9999.0f;
}  // namespace

GridManager::GridManager(int gridSizeX, int gridSizeY, int cellSizeX, int cellSizeY)
    : _gridSizeX(gridSizeX),
      _gridSizeY(gridSizeY),
      _cellSizeX(cellSizeX),
      _cellSizeY(cellSizeY),
      board_(gridSizeX, gridSizeY) {
    const std::size_t cells = static_cast<std::size_t>(gridSizeX) * gridSizeY;
    // Array new does not use the cell's pooled operator new, so this block comes from the global
    // allocator.
    generatedGridWithBalls.reset(new GridCell[cells]);
    for (int x = 0; x < gridSizeX; ++x)
        for (int y = 0; y < gridSizeY; ++y) {
            // The last column of an odd row gets a cell too, though it is no valid position; this
            // keeps index(x, y) a plain product.
            GridCell& cell = generatedGridWithBalls[index(x, y)];
            cell.X = x;
            cell.Y = y;
            cell.Position = transformGridToVectorPosition(x, y);
        }
    // A support check takes each ball at most once, so this capacity is never exceeded.
    taken_.reserve(cells);
}

Vec3 GridManager::transformGridToVectorPosition(int x, int y) const {
    float halfX = static_cast<float>(_cellSizeX) * 0.5f;
    float halfY = static_cast<float>(_cellSizeY) * 0.5f;
    // With 80 x 75 cells, (2, 1) lies at x = 160 + 40 + 40 = 240 and y = -75 - 37.5 = -112.5.
    float px = static_cast<float>(_cellSizeX * x) + (isOddRow(y) ? halfX : 0.0f) + halfX;
    float py = -static_cast<float>(_cellSizeY * y) - halfY;
    return {px, py, 0.0f};
}

GridCell* GridManager::RegisterBall(int x, int y, Ref<Ball> ball) {
    GridCell* cell = GetGridCell(x, y);
    cell->Ball = std::move(ball);
    cell->Position = transformGridToVectorPosition(x, y);
    return cell;
}

void GridManager::RemoveBallFromGridCell(const GridCell& cell) { GetGridCell(cell.X, cell.Y)->Ball.reset(); }

std::vector<GridCell*> GridManager::GetNeighborCells(int x, int y) const {
    std::vector<GridCell*> result;
    result.reserve(6);
    for (const HexCell& n : HexGrid::Neighbours(x, y))
        if (IsValidGridPosition(n.x, n.y)) result.push_back(GetGridCell(n.x, n.y));
    return result;
}

GridCell* GridManager::findNearestGridCellInList(const std::vector<GridCell*>& listNeighbors, Vec3 position) const {
    GridCell* best = nullptr;
    float bestDistance = NoCellDistance;
    for (GridCell* cell : listNeighbors) {
        if (IsOccupiedBall(cell->X, cell->Y)) continue;
        float distance = Vec3::Distance(cell->Position, position);
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

GridCell* GridManager::FindNearestGridCell(Vec3 position) const {
    std::vector<GridCell*> topRow;
    topRow.reserve(static_cast<std::size_t>(_gridSizeX));
    // Row 0 is even, so all its columns are valid and need no test.
    for (int x = 0; x < _gridSizeX; ++x) topRow.push_back(GetGridCell(x, 0));
    return findNearestGridCellInList(topRow, position);
}

GridCell* GridManager::FindNearestGridCell(const GridCell& cellClue, Vec3 position) const {
    return findNearestGridCellInList(GetNeighborCells(cellClue.X, cellClue.Y), position);
}
