#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "rules/Common.h"
#include "board/GridCell.h"
#include "rules/HexBoard.h"
#include "rules/HexGrid.h"
#include "platform/base/Vec3.h"

class Ball;

// The board's model: a fixed hexagonal grid of cells in which balls sit. Even rows hold
// gridSizeX cells, odd rows one fewer and are shifted right by half a cell. The grid
// frame has its origin at the grid's top-left corner, x to the right and y upward, so
// rows lie at negative y.
//
// The grid owns its cells and hands out pointers to them; they never move. Every result
// is made of the grid's own cells, never of probes.
class GridManager {
public:
    // Throws std::invalid_argument for a grid larger than HexBoard holds.
    GridManager(int gridSizeX, int gridSizeY, int cellSizeX, int cellSizeY);

    int GetGridSizeX() const { return _gridSizeX; }
    int GetGridSizeY() const { return _gridSizeY; }
    int GetCellSizeX() const { return _cellSizeX; }
    int GetCellSizeY() const { return _cellSizeY; }

    // Centre of cell (x, y) in the grid frame, for any x and y, valid or not.
    Vec3 transformGridToVectorPosition(int x, int y) const;
    bool IsValidGridPosition(int x, int y) const { return HexGrid(_gridSizeX, _gridSizeY).valid(x, y); }
    // The cell at [x][y] without a validity test; x and y must lie inside the array.
    GridCell* GetGridCell(int x, int y) const { return &generatedGridWithBalls[index(x, y)]; }
    // Puts `ball` into cell (x, y), overwriting whatever was there; callers pass only
    // valid, free positions.
    GridCell* RegisterBall(int x, int y, Ref<Ball> ball);
    // Empties the grid's own cell at the coordinates of `cell` (a probe works too).
    void RemoveBallFromGridCell(const GridCell& cell);
    bool IsOccupiedBall(int x, int y) const { return IsValidGridPosition(x, y) && GetGridCell(x, y)->IsOccupied(); }
    // Valid neighbours in a fixed order: below, above, right, left, the other cell below,
    // the other cell above. That order decides the ties of the nearest-cell searches.
    std::vector<GridCell*> GetNeighborCells(int x, int y) const;
    // The cells as they stand: which hold a live ball, and its colour. The searches below
    // run on such a copy, and the built-in player tries its shots on one.
    HexBoard ReadBoard() const;

    // The free cell of the top row nearest to `position`, or null.
    GridCell* FindNearestGridCell(Vec3 position) const;
    // The free neighbour of `cellClue` nearest to `position`, or null.
    GridCell* FindNearestGridCell(const GridCell& cellClue, Vec3 position) const;
    // The free cell of the list nearest to `position`; the earlier cell wins a tie.
    GridCell* findNearestGridCellInList(const std::vector<GridCell*>& listNeighbors, Vec3 position) const;

    // --- Cluster and support searches --------------------------------------------------
    // Occupied neighbours of (x, y) whose ball has `color`, in neighbour order.
    std::vector<GridCell*> GetNeighborSameColorBalls(Common::BallColors color, int x, int y) const;
    // The same-colour group around a registered shot ball, ring by ring, without its own cell.
    std::vector<GridCell*> GetListNeighborsSameColorRecursive(const Ball& bullet) const;
    // Occupied cells of the two above `cell`.
    std::vector<GridCell*> getParentBallsBasedCell(const GridCell& cell) const;
    // Occupied side cells of `cell`, left then right.
    std::vector<GridCell*> getSameLevelBallsBasedCell(const GridCell& cell) const;
    // Those side cells of `cell` that have no occupied cell above them.
    std::vector<GridCell*> getSameLevelNoParentBallBasedCell(const GridCell& cell) const;
    // The live balls of the cells, in order; cells without one are skipped.
    std::vector<Ball*> getListBallsFromListCells(const std::vector<GridCell*>& listCell) const;
    // Runs the support check in passes until one takes nothing out, empties the cells
    // of every ball found unheld and returns those balls in the order taken.
    std::vector<Ball*> GetListUnHoldBallsAndUnHoldFromGridRecursive();

private:
    // At most two cells: the parents or the side balls of one cell. Lives on the stack,
    // so the support check allocates nothing per cell.
    struct CellPair {
        std::array<GridCell*, 2> cells{};
        std::size_t count = 0;
        void push(GridCell* c) { cells[count++] = c; }
        bool empty() const { return count == 0; }
        GridCell* const* begin() const { return cells.data(); }
        GridCell* const* end() const { return cells.data() + count; }
    };

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(x) * _gridSizeY + y; }
    CellPair occupiedOf(const std::array<HexCell, 2>& candidates) const;
    bool hasOccupiedParent(int x, int y) const;
    static std::vector<GridCell*> toList(const CellPair& pair);
    // Writes which cells of `board` (of the grid's size) hold a live ball, each without colour.
    void readOccupancy(HexBoard& board) const;

    // [x][y] in one block, column after column: the support check reads every cell in turn.
    std::unique_ptr<GridCell[]> generatedGridWithBalls;
    int _gridSizeX;
    int _gridSizeY;
    int _cellSizeX;
    int _cellSizeY;
    // The support check's copy of the cells and the cells it takes, in order; sized once, reused.
    HexBoard board_;
    std::vector<HexCell> taken_;
};
