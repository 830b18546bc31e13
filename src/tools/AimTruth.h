#pragma once
#include <optional>

#include "platform/json/EventTrace.h"

// How often plain shots settle where the aiming line said, read from the event trace:
// in the cell it foresaw, and beside the ball its path ended on (in the top row when it
// ended under the ceiling). A shot counts once it has settled, or once the next shot is
// fired without it settling (a shot that vanished agrees with nothing). Bomb and freeze
// shots settle nowhere and are not counted.
class AimTruth {
public:
    AimTruth() = default;
    // Counts as already tallied (a report worker's figures).
    AimTruth(int shots, int inPredictedCell, int besideLineEnd)
        : shots_(shots), inPredictedCell_(inPredictedCell), besideLineEnd_(besideLineEnd) {}

    // Every trace line of one run, in order.
    void read(const EventTrace::Fields& line);

    int shots() const { return shots_; }
    int inPredictedCell() const { return inPredictedCell_; }
    int besideLineEnd() const { return besideLineEnd_; }
    AimTruth& operator+=(const AimTruth& other);

private:
    void settle(const EventTrace::Fields* cell);

    std::optional<EventTrace::Fields> flying_;
    int shots_ = 0;
    int inPredictedCell_ = 0;
    int besideLineEnd_ = 0;
};
