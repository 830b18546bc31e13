/*
 * Scores shots from trace lines with a single pending shot as state. A plain shot is held until a
 * snap or the next shot arrives, then settled and compared with the cell and path end it recorded
 * when fired. A shot still pending when the trace ends is not counted.
 */
#include "tools/AimTruth.h"

#include <algorithm>
#include <string>

#include "tools/AutoplayBoard.h"
#include "board/BallManager.h"

namespace {
// Anything but an array of two gives no cell.
std::optional<AutoplayBoard::Cell> cellOf(const EventTrace::Fields& value) {
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    return AutoplayBoard::Cell{value[0].get<int>(), value[1].get<int>()};
}

bool beside(AutoplayBoard::Cell a, AutoplayBoard::Cell b) {
    // Built once and used only for its neighbour rule, never for balls.
    static const AutoplayBoard grid(BallManager::GridColumns, BallManager::GridRows);
    const auto around = grid.neighbours(a.x, a.y);
    return std::find(around.begin(), around.end(), b) != around.end();
}
}  // namespace

void AimTruth::read(const EventTrace::Fields& line) {
    const std::string event = line.value("event", "");
    if (event == "snap") {
        // A snap with no plain shot pending, as after a bomb, is ignored.
        if (flying_) settle(line.contains("cell") ? &line.at("cell") : nullptr);
    } else if (event == "shot") {
        if (flying_) settle(nullptr);
        if (!line.value("bomb", false) && !line.value("freeze", false)) flying_ = line;
    }
}

void AimTruth::settle(const EventTrace::Fields* cell) {
    // Copied first, because the reset empties the original.
    const EventTrace::Fields shot = *flying_;
    flying_.reset();
    ++shots_;
    std::optional<AutoplayBoard::Cell> landed = cell ? cellOf(*cell) : std::nullopt;
    // The shot is already counted, so missing data counts as disagreement.
    if (!landed || !shot.contains("aim") || !shot.contains("predicted")) return;
    if (std::optional<AutoplayBoard::Cell> predicted = cellOf(shot.at("predicted")); predicted && *predicted == *landed)
        ++inPredictedCell_;
    const EventTrace::Fields& aim = shot.at("aim");
    if (aim.value("end", "") == "ceiling") {
        // Row 0 is the top row.
        if (landed->y == 0) ++besideLineEnd_;
    } else if (std::optional<AutoplayBoard::Cell> end = cellOf(aim.value("cell", EventTrace::Fields())); end && beside(*end, *landed)) {
        ++besideLineEnd_;
    }
}

AimTruth& AimTruth::operator+=(const AimTruth& other) {
    shots_ += other.shots_;
    inPredictedCell_ += other.inPredictedCell_;
    besideLineEnd_ += other.besideLineEnd_;
    return *this;
}
