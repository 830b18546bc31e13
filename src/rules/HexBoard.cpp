#include "rules/HexBoard.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace {
constexpr HexBoard::Row Bit(int x) { return HexBoard::Row{1} << x; }
// Columns 0 to n - 1.
constexpr HexBoard::Row Below(int n) { return n >= HexBoard::MaxColumns ? ~HexBoard::Row{0} : Bit(n) - 1; }
}  // namespace

HexBoard::HexBoard(int columns, int rows) : columns_(columns), rows_(rows) {
    if (columns < 0 || rows < 0 || columns > MaxColumns || rows > MaxRows)
        throw std::invalid_argument("a board of " + std::to_string(columns) + " x " + std::to_string(rows) +
                                    " cells: at most " + std::to_string(MaxColumns) + " x " +
                                    std::to_string(MaxRows));
}

void HexBoard::setRow(int y, Row occupied) {
    const int width = std::max(0, HexGrid::OddRow(y) ? columns_ - 1 : columns_);
    occupancy_[y] = occupied & Below(width);
    std::fill_n(colours_.begin() + static_cast<std::ptrdiff_t>(index(0, y)), width, std::int8_t{NoColour});
}

int HexBoard::ballCount() const {
    int count = 0;
    for (int y = 0; y < rows_; ++y) count += std::popcount(occupancy_[y]);
    return count;
}

HexBoard::Cells HexBoard::neighbours(int x, int y) const {
    Cells out;
    for (const Cell& c : HexGrid::Neighbours(x, y))
        if (valid(c.x, c.y)) out.push(c);
    return out;
}

std::vector<HexBoard::Cell> HexBoard::group(Cell start) const {
    const int c = colour(start.x, start.y);
    if (c == Empty || c == NoColour) return {start};
    std::vector<Cell> found{start};
    std::array<Row, MaxRows> seen{};
    seen[start.y] |= Bit(start.x);
    // Breadth first: a queue read in order lists the rings one after another.
    for (std::size_t i = 0; i < found.size(); ++i)
        for (const Cell& n : neighbours(found[i].x, found[i].y))
            if ((seen[n.y] & Bit(n.x)) == 0 && colour(n.x, n.y) == c) {
                seen[n.y] |= Bit(n.x);
                found.push_back(n);
            }
    return found;
}

void HexBoard::take(int x, int y, std::vector<Cell>* taken) {
    occupancy_[y] &= ~Bit(x);
    if (taken) taken->push_back({x, y});
}

// The row rule, not a connectivity search. Rows go from the top, and what a row loses
// counts at once for the rows below. A ball of row 1 or lower is held when a cell above
// it is occupied. The others ("loose") are decided left to right: a loose ball with no
// ball beside it falls; one whose side balls are all held stays; otherwise it is put
// off, and the loose ball right of a put-off one falls together with it. So a run of
// loose balls side by side falls in pairs, the right ball of each pair first, and an odd
// one left at its right end stays only when a held ball is beside it (on its right, or,
// in a run of one, on either side).
int HexBoard::supportPass(std::vector<Cell>* taken) {
    int count = 0;
    for (int y = 1; y < rows_; ++y) {
        const Row above = occupancy_[y - 1];
        // The parents of (x, y) are (x, y - 1) and the cell of row y - 1 on the side row y is shifted to.
        const Row held = above | (HexGrid::OddRow(y) ? above >> 1 : above << 1);
        Row loose = occupancy_[y] & ~held;
        while (loose != 0) {
            const int first = std::countr_zero(loose);
            const int length = std::countr_one(loose >> first);
            const int last = first + length - 1;
            loose &= ~Below(last + 1);
            // Outside the run an occupied side cell is a held ball, and held balls stay.
            const bool heldLeft = first > 0 && (occupancy_[y] & Bit(first - 1)) != 0;
            const bool heldRight = last + 1 < MaxColumns && (occupancy_[y] & Bit(last + 1)) != 0;
            for (int x = first; x < last; x += 2) {
                take(x + 1, y, taken);
                take(x, y, taken);
                count += 2;
            }
            const bool oddOneFalls = !heldRight && (length > 1 || !heldLeft);
            if (length % 2 == 1 && oddOneFalls) {
                take(last, y, taken);
                ++count;
            }
        }
    }
    return count;
}

int HexBoard::dropUnheld(std::vector<Cell>* taken) {
    int total = 0;
    for (int count = supportPass(taken); count > 0; count = supportPass(taken)) total += count;
    return total;
}
