#pragma once
#include <cstdint>
#include <random>

// The one seedable generator of the game: the same seed gives the same draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // A whole number in [lo, hi); an empty range gives lo.
    int range(int lo, int hi);

private:
    std::mt19937_64 engine_;
};
