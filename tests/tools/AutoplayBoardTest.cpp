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

// The player's copy of the row rule must agree with the board's, or it would expect
// falls that never come.
TEST(AutoplayBoardRowRule, DropsWhatTheBoardDrops) {
    struct Case {
        const char* layout;
        std::vector<Cell> balls;
        int dropped;
        std::vector<Cell> staying;
    };
    const Case cases[] = {
        {"lone top ball", {{7, 0}}, 0, {{7, 0}}},
        {"hanging column", {{5, 1}, {5, 2}, {5, 3}}, 3, {}},
        {"held from above", {{3, 0}, {3, 1}}, 0, {{3, 1}}},
        {"loose pair", {{4, 2}, {5, 2}}, 2, {}},
        {"pair beside a held ball", {{6, 0}, {6, 1}, {4, 2}, {5, 2}, {6, 2}}, 2, {{6, 2}}},
        {"pair goes although it touches a held ball", {{3, 0}, {3, 1}, {4, 2}, {5, 2}, {6, 2}}, 2, {{4, 2}}},
        {"held by both side balls", {{3, 0}, {3, 1}, {4, 2}, {6, 0}, {6, 1}, {6, 2}, {5, 2}}, 0, {{5, 2}}},
        {"nothing above, nothing beside", {{5, 3}}, 1, {}},
    };
    for (const Case& c : cases) {
        AutoplayBoard board = boardWith(c.balls);
        EXPECT_EQ(board.dropUnheld(), c.dropped) << c.layout;
        for (const Cell& s : c.staying) EXPECT_TRUE(board.occupied(s.x, s.y)) << c.layout << " keeps " << s.x << "," << s.y;
    }
}

TEST(AutoplayBoardLanding, CountsThePopAndTheFallItBrings) {
    // Two reds under the top row's red, and a blue hanging from the lower red.
    AutoplayBoard board = boardWith({{4, 0}, {4, 1}});
    board.set(5, 0, Blue);
    board.set(4, 2, Blue);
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
    EXPECT_EQ(board.group({3, 4}).size(), 1u);
    board.set(3, 4, Red);
    EXPECT_EQ(board.group({3, 4}).size(), 2u) << "(6, 4) lies beyond the panda";
    EXPECT_EQ(board.land({2, 4}, Red).popped, 3);
}

TEST(AutoplayBoardShape, OddRowsAreOneShorterAndNeighboursKeepTheBoardsOrder) {
    AutoplayBoard board(13, 30);
    EXPECT_TRUE(board.valid(12, 0));
    EXPECT_FALSE(board.valid(12, 1));
    EXPECT_FALSE(board.valid(0, 30));
    const std::vector<Cell> ofOdd = board.neighbours(11, 1);
    EXPECT_EQ(ofOdd, (std::vector<Cell>{{11, 2}, {11, 0}, {10, 1}, {12, 2}, {12, 0}}));
    const std::vector<Cell> ofEven = board.neighbours(5, 4);
    EXPECT_EQ(ofEven, (std::vector<Cell>{{5, 5}, {5, 3}, {6, 4}, {4, 4}, {4, 5}, {4, 3}}));
}
