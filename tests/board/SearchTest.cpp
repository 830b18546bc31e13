/*
 * Runs GridManager's support and colour searches on real scene objects and compares the
 * coordinates they return, order included. Each test empties the grid of a BoardScene, places
 * balls and then searches. The support search also removes what it returns from the grid, so a
 * second call on a settled board finds nothing. Its cases are the RowRuleCases that HexBoard is
 * tested with as well, which holds both boards to one rule.
 */
#include <gtest/gtest.h>

#include "support/BoardScene.h"
#include "support/RowRuleCases.h"

TEST(SupportCheck, RowRuleCases) {
    for (const RowRuleCase& c : RowRuleCases()) {
        BoardScene scene;
        GridManager& grid = scene.emptyGrid();
        for (const HexCell& b : c.balls) scene.place(b.x, b.y, BallColors::Red);
        Coords expected;
        for (const HexCell& t : c.taken) expected.emplace_back(t.x, t.y);
        // This call empties the cells, so the occupancy and ball counts below are only meaningful
        // after it.
        std::vector<Ball*> dropped = grid.GetListUnHoldBallsAndUnHoldFromGridRecursive();
        EXPECT_EQ(coordsOf(dropped), expected) << c.layout;
        for (const HexCell& t : c.taken) EXPECT_FALSE(grid.IsOccupiedBall(t.x, t.y)) << c.layout;
        EXPECT_EQ(scene.ballsOnBoard().size(), c.balls.size() - c.taken.size()) << c.layout;
        EXPECT_TRUE(grid.GetListUnHoldBallsAndUnHoldFromGridRecursive().empty()) << c.layout;
    }
}

TEST(SupportCheck, BallUnderADestroyedBallFalls) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    Ball& top = scene.place(3, 0, BallColors::Red);
    scene.place(3, 1, BallColors::Red);
    scene.place(3, 2, BallColors::Red);
    // Nothing falls yet: (3, 2) hangs from (3, 1), which hangs from (3, 0). Once the top ball is
    // gone, (3, 1) has neither parent nor side, and its fall leaves (3, 2) with nothing.
    EXPECT_TRUE(grid.GetListUnHoldBallsAndUnHoldFromGridRecursive().empty());
    top.RemoveBall();  // gone, its cell never emptied
    scene.frame();
    EXPECT_EQ(coordsOf(grid.GetListUnHoldBallsAndUnHoldFromGridRecursive()), (Coords{{3, 1}, {3, 2}}));
}

TEST(SupportCheck, ParentAndSideListsHoldOnlyOccupiedGridCells) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    for (auto [x, y] : Coords{{6, 2}, {7, 2}, {8, 2}, {4, 3}, {6, 3}}) scene.place(x, y, BallColors::Blue);
    GridCell probe(5, 3);  // odd row: parents (5, 2) and (6, 2); sides (4, 3) and (6, 3)
    EXPECT_EQ(coordsOf(grid.getParentBallsBasedCell(probe)), (Coords{{6, 2}}));
    EXPECT_EQ(coordsOf(grid.getParentBallsBasedCell(GridCell(7, 3))), (Coords{{7, 2}, {8, 2}}));
    // On an even row the parents are x - 1 and x, here (0, 3) and (1, 3). Both are free, so the
    // list is empty.
    EXPECT_EQ(coordsOf(grid.getParentBallsBasedCell(GridCell(1, 4))), (Coords{}));
    EXPECT_EQ(coordsOf(grid.getSameLevelBallsBasedCell(probe)), (Coords{{4, 3}, {6, 3}}));
    // (6, 3) hangs from (6, 2); (4, 3) has nothing above it.
    EXPECT_EQ(coordsOf(grid.getSameLevelNoParentBallBasedCell(probe)), (Coords{{4, 3}}));
    // The probe is a loose GridCell that only lends its coordinates; the results have to be
    // pointers to the grid's own cells, not copies.
    for (GridCell* c : grid.getSameLevelBallsBasedCell(probe)) EXPECT_EQ(c, grid.GetGridCell(c->X, c->Y));
    // (0, 0) is free and drops out, while the other two keep the order they were given in.
    std::vector<GridCell*> cells{grid.GetGridCell(6, 2), grid.GetGridCell(0, 0), grid.GetGridCell(8, 2)};
    EXPECT_EQ(coordsOf(grid.getListBallsFromListCells(cells)), (Coords{{6, 2}, {8, 2}}));
}

TEST(SameColourSearch, GroupsRingByRingWithoutTheShot) {
    struct Ballat {
        int x, y;
        BallColors color;
    };
    struct Case {
        const char* what;
        std::pair<int, int> shot;
        std::vector<Ballat> balls;
        Coords group;
    };
    // None only marks a panda in this table; such entries are placed through placePanda, not as
    // coloured balls.
    const auto R = BallColors::Red, B = BallColors::Blue, P = BallColors::None;
    const Case cases[] = {
        {"rings in discovery order", {5, 4}, {{5, 3, R}, {6, 4, R}, {7, 4, R}, {5, 5, B}}, {{5, 3}, {6, 4}, {7, 4}}},
        {"a panda separates", {3, 4}, {{4, 4, R}, {6, 4, R}, {5, 4, P}}, {{4, 4}}},
        {"a closed ring lists each ball once",
         {5, 4},
         {{5, 5, R}, {5, 3, R}, {6, 4, R}, {4, 4, R}, {4, 5, R}, {4, 3, R}},
         {{5, 5}, {5, 3}, {6, 4}, {4, 4}, {4, 5}, {4, 3}}},
        {"a lone shot has no group", {8, 8}, {{8, 9, B}}, {}},
    };
    for (const Case& c : cases) {
        BoardScene scene;
        GridManager& grid = scene.emptyGrid();
        for (const Ballat& b : c.balls)
            if (b.color == P)
                scene.placePanda(b.x, b.y);
            else
                scene.place(b.x, b.y, b.color);
        // The shot is always red and is not part of its own group, so the blue ball below the lone
        // shot leaves an empty list.
        Ball& shot = scene.place(c.shot.first, c.shot.second, R);
        EXPECT_EQ(coordsOf(grid.GetListNeighborsSameColorRecursive(shot)), c.group) << c.what;
    }
}
