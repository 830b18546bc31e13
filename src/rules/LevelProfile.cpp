/*
 * Limits each stored number as it is read, so the unset 0s come out as 1, 1 and 2.
 */
#include "rules/LevelProfile.h"

#include <algorithm>

std::int32_t LevelProfile::GetTimeToPushDown() const { return std::clamp(_timeToPushDown, 1, 15); }

std::int32_t LevelProfile::GetInitRow() const { return std::clamp(_initRows, 1, 30); }

std::int32_t LevelProfile::GetNumColor() const { return std::clamp(_numberOfDifferentColors, 2, 8); }
