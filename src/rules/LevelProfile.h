#pragma once
#include <cstdint>

// The three numbers that make one level what it is; set per level scene. Readers go
// through the getters, which apply the ranges the game can play.
struct LevelProfile {
    std::int32_t _timeToPushDown = 0;
    std::int32_t _initRows = 0;
    std::int32_t _numberOfDifferentColors = 0;

    // Seconds between two push-down steps, 1..15.
    std::int32_t GetTimeToPushDown() const;
    // Rows filled at level start, 1..30.
    std::int32_t GetInitRow() const;
    // Colours in play, 2..8.
    std::int32_t GetNumColor() const;
};
