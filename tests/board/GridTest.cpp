/*
 * Pins down the board's rules: how level settings are clamped, where cells lie, which cells
 * neighbour which, how the nearest free cell is picked and when a cell counts as occupied. The
 * geometry tests build a bare grid of 13 columns by 30 rows, while the tests that need balls go
 * through BoardScene, which supplies an empty grid, places balls and runs frames. Expected values
 * are literals, so a change to cell size, row shift or neighbour order shows up here.
 */
#include <gtest/gtest.h>

#include "support/BoardScene.h"
#include "rules/LevelProfile.h"

namespace {
GridManager boardGrid() { return GridManager(13, 30, 80, 75); }
}  // namespace

TEST(LevelProfileRanges, ClampsEveryField) {
    struct Case {
        int value, rows, colors, pushDown;
    };
    // The ranges are 1 to 30 rows, 2 to 8 colours and 1 to 15 for the push-down time, so 31 reads
    // as 30, 8 and 15.
    const Case cases[] = {
        {-5, 1, 2, 1}, {0, 1, 2, 1}, {1, 1, 2, 1}, {2, 2, 2, 2},   {7, 7, 7, 7},
        {8, 8, 8, 8},  {9, 9, 8, 9}, {15, 15, 8, 15}, {16, 16, 8, 15}, {31, 30, 8, 15},
    };
    for (const Case& c : cases) {
        LevelProfile p{c.value, c.value, c.value};
        EXPECT_EQ(p.GetInitRow(), c.rows) << c.value;
        EXPECT_EQ(p.GetNumColor(), c.colors) << c.value;
        EXPECT_EQ(p.GetTimeToPushDown(), c.pushDown) << c.value;
    }
}

TEST(GridGeometry, CellPositionsFollowTheRowShift) {
    struct Case {
        int x, y;
        Vec3 position;
    };
    // A centre lies at x * 80 + 40, plus 40 more in odd rows, and at -(y * 75 + 37.5): (11, 1)
    // gives 880 + 40 + 40 = 960 and -112.5.
    const Case cases[] = {
        {0, 0, {40, -37.5f}},  {12, 0, {1000, -37.5f}},   {0, 1, {80, -112.5f}},
        {11, 1, {960, -112.5f}}, {12, 28, {1000, -2137.5f}}, {6, 29, {560, -2212.5f}},
    };
    GridManager grid = boardGrid();
    for (const Case& c : cases) {
        EXPECT_EQ(grid.transformGridToVectorPosition(c.x, c.y), c.position) << c.x << "," << c.y;
        EXPECT_EQ(grid.GetGridCell(c.x, c.y)->Position, c.position) << c.x << "," << c.y;
    }
}

TEST(GridGeometry, ValidPositions) {
    struct Case {
        int x, y;
        bool valid;
    };
    // Odd rows are one cell shorter because of their shift, so column 12 exists in row 0 but not
    // in row 1.
    const Case cases[] = {{12, 0, true},  {11, 1, true},  {0, 29, true},  {12, 1, false},
                          {-1, 0, false}, {0, 30, false}, {0, -1, false}, {13, 0, false}};
    GridManager grid = boardGrid();
    for (const Case& c : cases) EXPECT_EQ(grid.IsValidGridPosition(c.x, c.y), c.valid) << c.x << "," << c.y;
}

TEST(GridNeighbours, FixedOrderAndOnlyValidCells) {
    struct Case {
        int x, y;
        Coords expected;
    };
    // The order is below, above, right, left, then the second column below and above. That column
    // is x - 1 in even rows and x + 1 in odd ones; invalid cells are dropped without leaving a
    // gap.
    const Case cases[] = {
        {0, 0, {{0, 1}, {1, 0}}},
        {12, 0, {{11, 0}, {11, 1}}},
        {11, 1, {{11, 2}, {11, 0}, {10, 1}, {12, 2}, {12, 0}}},
        {5, 4, {{5, 5}, {5, 3}, {6, 4}, {4, 4}, {4, 5}, {4, 3}}},
        {5, 3, {{5, 4}, {5, 2}, {6, 3}, {4, 3}, {6, 4}, {6, 2}}},
        {0, 29, {{0, 28}, {1, 29}, {1, 28}}},
    };
    GridManager grid = boardGrid();
    for (const Case& c : cases) {
        std::vector<GridCell*> cells = grid.GetNeighborCells(c.x, c.y);
        EXPECT_EQ(coordsOf(cells), c.expected) << c.x << "," << c.y;
        for (GridCell* cell : cells) EXPECT_EQ(cell, grid.GetGridCell(cell->X, cell->Y)) << "a probe leaked";
    }
}

TEST(GridNearestCell, TiesGoToTheEarlierCandidate) {
    GridManager grid = boardGrid();
    // Halfway between (4, 0) and (5, 0): the lower column wins the top-row search.
    EXPECT_EQ(grid.FindNearestGridCell(Vec3{400, -37.5f}), grid.GetGridCell(4, 0));
    // (5, 5) and (4, 5) lie below (5, 4) at the same distance from a point straight
    // below it; the neighbour order puts (5, 5) first.
    Vec3 below = grid.transformGridToVectorPosition(5, 4) + Vec3{0, -200};
    EXPECT_EQ(grid.FindNearestGridCell(*grid.GetGridCell(5, 4), below), grid.GetGridCell(5, 5));
    // Nothing 9999 units away or more is chosen.
    EXPECT_EQ(grid.FindNearestGridCell(Vec3{0, 20000}), nullptr);
}

TEST(GridNearestCell, SkipsOccupiedCellsAndFindsDestroyedBallsFree) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    Ball& near = scene.place(4, 0, BallColors::Red);
    // The occupied (4, 0) at x = 360 is only 30 away, so the free (3, 0) at 280, 50 away, is taken
    // instead.
    EXPECT_EQ(grid.FindNearestGridCell(Vec3{330, -37.5f}), grid.GetGridCell(3, 0));
    Vec3 atFourZero = grid.GetGridCell(4, 0)->Position;
    // Columns 3 and 5 are both 80 away, and the lower one wins the tie.
    EXPECT_EQ(grid.FindNearestGridCell(atFourZero), grid.GetGridCell(3, 0));
    // The clue cell itself is never a candidate, even when free.
    EXPECT_EQ(grid.FindNearestGridCell(*grid.GetGridCell(4, 0), atFourZero + Vec3{1, 0}), grid.GetGridCell(5, 0));

    near.RemoveBall();
    scene.frame();
    EXPECT_FALSE(grid.IsOccupiedBall(4, 0));
    EXPECT_EQ(grid.FindNearestGridCell(atFourZero), grid.GetGridCell(4, 0));
}

TEST(GridNearestCell, FullTopRowGivesNone) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    for (int x = 0; x < 13; ++x) scene.place(x, 0, BallColors::Blue);
    // Row 1 is still empty here, yet the search without a clue cell does not fall back to it.
    EXPECT_EQ(grid.FindNearestGridCell(Vec3{500, -37.5f}), nullptr);
}

TEST(GridCellIdentity, ProbesAreOtherCellsButEmptyTheGridCell) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    scene.place(3, 2, BallColors::Green);
    GridCell probe(3, 2);
    std::vector<GridCell*> list{grid.GetGridCell(3, 2)};
    EXPECT_EQ(std::find(list.begin(), list.end(), &probe), list.end());
    EXPECT_TRUE(grid.IsOccupiedBall(3, 2));
    // The removal goes by the probe's coordinates, not its address, so it empties the grid's own
    // cell.
    grid.RemoveBallFromGridCell(probe);
    EXPECT_FALSE(grid.IsOccupiedBall(3, 2));
}

TEST(GridCellIdentity, LastColumnOfOddRowsIsNeverOccupied) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    Ball& ball = scene.place(11, 1, BallColors::Red);
    // Row 1 ends at column 11, so registering a ball at (12, 1) must leave that position
    // unoccupied.
    grid.RegisterBall(12, 1, ball.gameObject().getRef<Ball>());
    EXPECT_FALSE(grid.IsOccupiedBall(12, 1));
}
