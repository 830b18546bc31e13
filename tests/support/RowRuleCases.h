/*
 * Holds a table of boards with the balls that should fall from each, cells written column first
 * and then row, with row 0 at the top. The table is built on first use and handed out by
 * reference, so a test can walk it and compare its own result with the list.
 */
#pragma once
#include <vector>

#include "rules/HexGrid.h"

// The row rule's cases on the 13 x 30 board, one red ball in each listed cell: what the
// support check takes, in the order taken. The grid and the board value must both agree.
struct RowRuleCase {
    const char* layout;
    std::vector<HexCell> balls;
    // Order counts: with (4,2), (5,2) and (6,2) loose, the pair goes right ball first and the
    // third follows, giving (5,2), (4,2), (6,2). An empty list means that nothing falls.
    std::vector<HexCell> taken;
};

// Even rows have columns 0 to 12 and odd rows 0 to 11, which the last two cases depend on.
inline const std::vector<RowRuleCase>& RowRuleCases() {
    static const std::vector<RowRuleCase> cases{
        {"a top-row ball is always held", {{7, 0}}, {}},
        {"a hanging column falls top first", {{5, 1}, {5, 2}, {5, 3}}, {{5, 1}, {5, 2}, {5, 3}}},
        {"held from the row above", {{3, 0}, {3, 1}}, {}},
        {"two unheld neighbours fall together, the right one first", {{4, 2}, {5, 2}}, {{5, 2}, {4, 2}}},
        {"the right ball is held from above", {{6, 0}, {6, 1}, {4, 2}, {5, 2}, {6, 2}}, {{5, 2}, {4, 2}}},
        {"the pair falls though it touches a held ball", {{3, 0}, {3, 1}, {4, 2}, {5, 2}, {6, 2}}, {{6, 2}, {5, 2}}},
        {"held by two held side balls", {{3, 0}, {3, 1}, {4, 2}, {6, 0}, {6, 1}, {6, 2}, {5, 2}}, {}},
        {"nothing above and nothing beside", {{5, 3}}, {{5, 3}}},
        {"three loose in a row: a pair, then the third alone", {{4, 2}, {5, 2}, {6, 2}}, {{5, 2}, {4, 2}, {6, 2}}},
        {"three loose beside a held ball on the right: the third stays",
         {{7, 0}, {7, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 2}},
         {{5, 2}, {4, 2}}},
        {"three loose beside a held ball on the left only: all go",
         {{3, 0}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 2}},
         {{6, 2}, {5, 2}, {7, 2}}},
        {"one loose ball beside a held one stays", {{3, 0}, {3, 1}, {4, 2}, {5, 2}}, {}},
        {"the even row's last cell hangs from the odd row's last", {{11, 0}, {11, 1}, {12, 2}}, {}},
        {"the odd row's last cell and the even row's first", {{11, 1}, {0, 2}, {12, 2}}, {{11, 1}, {0, 2}, {12, 2}}},
    };
    return cases;
}
