/*
 * Checks the player's own model of the board, with no engine behind it: what a landing would pop
 * and drop, and which balls form a group.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/AutoplayBoard.h"

namespace {
using Cell = AutoplayBoard::Cell;
constexpr int Red = 1;
constexpr int Blue = 2;
constexpr int Panda = AutoplayBoard::NoColour;

AutoplayBoard boardWith(const std::vector<Cell>& cells, int colour = Red) {
    AutoplayBoard board(13, 30);
    for (const Cell& c : cells) board.set(c.x, c.y, colour);
    return board;
}
}  // namespace

TEST(AutoplayBoardLanding, CountsThePopAndTheFallItBrings) {
    // Two reds under the top row's red, and a blue hanging from the lower red.
    AutoplayBoard board = boardWith({{4, 0}, {4, 1}});
    board.set(5, 0, Blue);
    board.set(4, 2, Blue);
    // The landed ball counts itself: (3, 1) joins (4, 0) and (4, 1) for three. The blue at (5, 0)
    // stays because it is in the top row.
    AutoplayBoard::Landing pop = board.land({3, 1}, Red);
    EXPECT_EQ(pop.popped, 3);
    EXPECT_EQ(pop.dropped, 1);  // the blue of (4, 2) loses its hold
    EXPECT_EQ(pop.sameColourNeighbours, 2);

    AutoplayBoard::Landing none = board.land({6, 0}, Red);
    EXPECT_EQ(none.popped, 0);
    EXPECT_EQ(none.dropped, 0);
    EXPECT_EQ(none.sameColourNeighbours, 0);
    EXPECT_EQ(board.ballCount(), 4) << "trying a landing leaves the board as read";
}

TEST(AutoplayBoardLanding, PandasStopAGroup) {
    AutoplayBoard board = boardWith({{4, 4}, {6, 4}});
    board.set(5, 4, Panda);
    // The cell is still empty here, and the answer is that cell alone, although a red lies next to
    // it.
    EXPECT_EQ(board.group({3, 4}).size(), 1u);
    board.set(3, 4, Red);
    EXPECT_EQ(board.group({3, 4}).size(), 2u) << "(6, 4) lies beyond the panda";
    EXPECT_EQ(board.land({2, 4}, Red).popped, 3);
}
