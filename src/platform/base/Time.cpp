#include "platform/base/Time.h"

#include <algorithm>
#include <cmath>

int Time::beginFrame(double realSeconds) {
    unscaledDeltaTime_ = realSeconds;
    // Counted in ticks of 1/6000 s so a 1/60 s frame (100 ticks) and a 0.02 s step
    // (120 ticks) divide exactly: 60 headless frames always make 50 steps.
    double clamped = std::clamp(realSeconds, 0.0, MaxFrameTime);
    long long ticks = held_ ? 0 : std::llround(clamped * TicksPerSecond * timeScale_);
    deltaTime_ = static_cast<double>(ticks) / TicksPerSecond;
    totalTicks_ += ticks;
    time_ = static_cast<double>(totalTicks_) / TicksPerSecond;
    accumulatorTicks_ += ticks;
    int steps = static_cast<int>(accumulatorTicks_ / TicksPerStep);
    accumulatorTicks_ -= static_cast<long long>(steps) * TicksPerStep;
    ++frameCount_;
    return steps;
}
