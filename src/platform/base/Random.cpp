/*
 * Draws bounded whole numbers from the seeded engine.
 */
#include "platform/base/Random.h"

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence hi - 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
}
