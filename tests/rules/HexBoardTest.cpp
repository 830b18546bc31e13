/*
 * Checks the hexagonal board's rules on a 13 by 30 grid: which balls fall when nothing holds them,
 * which balls form a group, how cells neighbour each other, and how copies and size limits behave.
 * The falling rule is tested twice, against hand-made cases and against a slow cell-by-cell
 * version run on random boards. Results are compared as ordered lists, so the order in which cells
 * are taken or found counts as much as the set. Both dropUnheld and the helper taken change the
 * board they are given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "rules/HexBoard.h"
#include "support/RowRuleCases.h"

namespace {
using Cell = HexBoard::Cell;
using Cells = std::vector<Cell>;
constexpr int Red = 1;
constexpr int Blue = 2;

HexBoard boardWith(const Cells& balls, int colour = Red) {
    HexBoard board(13, 30);
    for (const Cell& c : balls) board.set(c.x, c.y, colour);
    return board;
}

Cells taken(HexBoard& board) {
    Cells out;
    board.dropUnheld(&out);
    return out;
}

// The row rule read cell by cell, one step at a time, with the put-off list it speaks of.
Cells takenCellByCell(HexBoard board) {
    // The board comes in by value, so the removals below leave the caller's board whole for the
    // comparison.
    Cells out;
    auto hasParent = [&](int x, int y) {
        for (const Cell& p : HexGrid::Parents(x, y))
            if (board.occupied(p.x, p.y)) return true;
        return false;
    };
    for (;;) {
        // Passes repeat until one takes nothing. Each other pass removes at least one ball, so the
        // loop ends.
        const std::size_t before = out.size();
        // Row 0 is skipped because the balls there need nothing above them. Rows go downwards, so
        // a ball taken here no longer counts as a parent for the rows below in the same pass.
        for (int y = 1; y < board.rows(); ++y) {
            // The put-off list lives for one row only, as it matters just to balls lying side by
            // side.
            Cells undecided;
            for (int x = 0; x < board.columns(); ++x) {
                if (!board.occupied(x, y) || hasParent(x, y)) continue;
                Cells sides;
                for (const Cell& s : HexGrid::Sides(x, y))
                    if (board.occupied(s.x, s.y)) sides.push_back(s);
                auto take = [&](Cell c) {
                    out.push_back(c);
                    board.set(c.x, c.y, HexBoard::Empty);
                };
                if (sides.empty()) {
                    take({x, y});
                    continue;
                }
                // A ball with no parent still stays when each ball beside it has one; it is not
                // put off, so a later neighbour cannot take it along.
                if (std::all_of(sides.begin(), sides.end(), [&](Cell s) { return hasParent(s.x, s.y); })) continue;
                Cells pending;
                for (const Cell& s : sides)
                    if (std::find(undecided.begin(), undecided.end(), s) != undecided.end()) pending.push_back(s);
                // The first ball of an unheld pair waits here. With only x = 3 and x = 4 in a row
                // and no parents, 3 is put off; 4 then finds it pending and both go, in the order
                // 4, 3.
                if (pending.empty()) {
                    undecided.push_back({x, y});
                    continue;
                }
                take({x, y});
                for (const Cell& p : pending) {
                    take(p);
                    // A taken ball must leave the list too, or it would stay there after its cell
                    // is empty.
                    std::erase(undecided, p);
                }
            }
        }
        if (out.size() == before) break;
    }
    return out;
}
}  // namespace

TEST(HexBoardRowRule, TakesWhatTheRuleTakesInOrder) {
    for (const RowRuleCase& c : RowRuleCases()) {
        HexBoard board = boardWith(c.balls);
        EXPECT_EQ(taken(board), c.taken) << c.layout;
        for (const Cell& t : c.taken) EXPECT_FALSE(board.occupied(t.x, t.y)) << c.layout;
        EXPECT_EQ(board.ballCount(), static_cast<int>(c.balls.size() - c.taken.size())) << c.layout;
        // A second call has to find nothing, which shows that one call settles the whole board.
        EXPECT_EQ(board.dropUnheld(), 0) << c.layout << ": what stays is held";
    }
}

// The support check works a row at a time on bit rows; it has to take exactly the balls
// the rule read cell by cell takes, in the same order, on boards of every density.
TEST(HexBoardRowRule, AgreesWithTheRuleReadCellByCell) {
    // A fixed seed gives the same boards on each run, so a reported round can be repeated.
    std::mt19937 random(20261223);
    for (int round = 0; round < 600; ++round) {
        // Runs from 30 to 99 percent and starts over: round 0 gives 30, round 69 gives 99, round
        // 70 gives 30 again.
        const int percent = 30 + round % 70;
        HexBoard board(13, 30);
        for (int y = 0; y < board.rows(); ++y)
            for (int x = 0; x < board.columns(); ++x)
                if (board.valid(x, y) && static_cast<int>(random() % 100) < percent) board.set(x, y, Red);
        // This must come before taken, which empties cells of the same board.
        const Cells expected = takenCellByCell(board);
        EXPECT_EQ(taken(board), expected) << "round " << round << ", " << percent << " % full";
    }
}

TEST(HexBoardRowRule, AFullBoardHoldsAndAnEmptyTopRowDropsEverything) {
    HexBoard board(13, 30);
    for (int y = 0; y < board.rows(); ++y)
        for (int x = 0; x < board.columns(); ++x)
            if (board.valid(x, y)) board.set(x, y, Red);
    // Fifteen even rows of 13 and fifteen odd rows of 12 make 195 + 180 = 375. Without the 13
    // balls of the top row, 362 are left to fall.
    EXPECT_EQ(board.ballCount(), 375);
    EXPECT_EQ(board.dropUnheld(), 0);
    for (int x = 0; x < board.columns(); ++x) board.set(x, 0, HexBoard::Empty);
    EXPECT_EQ(board.dropUnheld(), 362);
    EXPECT_EQ(board.ballCount(), 0);
}

TEST(HexBoardGroup, RingByRingFromTheStart) {
    struct Ball {
        Cell at;
        int colour;
    };
    struct Case {
        const char* layout;
        Cell start;
        std::vector<Ball> balls;
        Cells group;
    };
    // A ball of this colour fills its cell but joins nobody, not even a neighbour of the same
    // value, so it also cuts a row of equal balls in two.
    const int P = HexBoard::NoColour;
    const Case cases[] = {
        {"rings in discovery order",
         {5, 4},
         {{{5, 4}, Red}, {{5, 3}, Red}, {{6, 4}, Red}, {{7, 4}, Red}, {{5, 5}, Blue}},
         {{5, 4}, {5, 3}, {6, 4}, {7, 4}}},
        {"a panda separates", {3, 4}, {{{3, 4}, Red}, {{4, 4}, Red}, {{5, 4}, P}, {{6, 4}, Red}}, {{3, 4}, {4, 4}}},
        {"a closed ring lists each ball once",
         {5, 4},
         {{{5, 4}, Red}, {{5, 5}, Red}, {{5, 3}, Red}, {{6, 4}, Red}, {{4, 4}, Red}, {{4, 5}, Red}, {{4, 3}, Red}},
         {{5, 4}, {5, 5}, {5, 3}, {6, 4}, {4, 4}, {4, 5}, {4, 3}}},
        {"a second ring after the first", {0, 0}, {{{0, 0}, Blue}, {{1, 0}, Blue}, {{2, 0}, Blue}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"a panda is a group of one", {5, 4}, {{{5, 4}, P}, {{5, 5}, P}}, {{5, 4}}},
        {"a free cell is a group of one", {8, 8}, {{{8, 9}, Red}}, {{8, 8}}},
    };
    for (const Case& c : cases) {
        HexBoard board(13, 30);
        for (const Ball& b : c.balls) board.set(b.at.x, b.at.y, b.colour);
        // The order is breadth first, with neighbours in the board's own order. In the first case
        // (5,3) and (6,4) touch the start, and (7,4) follows because it is reached through (6,4).
        EXPECT_EQ(board.group(c.start), c.group) << c.layout;
    }
}

TEST(HexBoardShape, OddRowsAreOneShorterAndNeighboursKeepTheBoardsOrder) {
    HexBoard board(13, 30);
    EXPECT_TRUE(board.valid(12, 0));
    EXPECT_FALSE(board.valid(12, 1));
    EXPECT_FALSE(board.valid(0, 30));
    // Places off the board may be asked about: they count as unoccupied and their colour reads as
    // Empty.
    EXPECT_FALSE(board.occupied(-1, 0));
    EXPECT_EQ(board.colour(13, 0), HexBoard::Empty);
    auto listed = [&](int x, int y) {
        const HexBoard::Cells n = board.neighbours(x, y);
        return Cells(n.begin(), n.end());
    };
    // Below, above, right, left, then the two diagonals, with cells off the board left out. The
    // diagonals lie at x + 1 in odd rows and x - 1 in even ones; here (12,1) is missing because
    // row 1 ends at 11.
    EXPECT_EQ(listed(11, 1), (Cells{{11, 2}, {11, 0}, {10, 1}, {12, 2}, {12, 0}}));
    EXPECT_EQ(listed(5, 4), (Cells{{5, 5}, {5, 3}, {6, 4}, {4, 4}, {4, 5}, {4, 3}}));
    EXPECT_EQ(listed(0, 29), (Cells{{0, 28}, {1, 29}, {1, 28}}));
}

TEST(HexBoardShape, CopiesAreValuesAndSizesHaveALimit) {
    HexBoard board = boardWith({{4, 0}});
    HexBoard copy = board;
    copy.set(4, 0, HexBoard::Empty);
    copy.set(5, 0, Blue);
    EXPECT_EQ(board.colour(4, 0), Red);
    EXPECT_EQ(board.colour(5, 0), HexBoard::Empty);
    EXPECT_EQ(copy.colour(5, 0), Blue);
    // The limits themselves are allowed; one more column or row throws.
    EXPECT_NO_THROW(HexBoard(HexBoard::MaxColumns, HexBoard::MaxRows));
    EXPECT_THROW(HexBoard(HexBoard::MaxColumns + 1, 30), std::invalid_argument);
    EXPECT_THROW(HexBoard(13, HexBoard::MaxRows + 1), std::invalid_argument);
}
