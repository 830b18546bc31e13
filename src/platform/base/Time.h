#pragma once

// Game time. Fixed steps of fixedDeltaTime run from an accumulator of the frames'
// durations times the time scale; a time scale of 0 stops fixed steps and every wait in
// game time while frames go on. `time` is the scaled time since the application
// started (play time); it does not restart with a scene.
class Time {
public:
    static constexpr double FixedDeltaTime = 0.02;
    // At most this much real time is fed to the accumulator per frame, so a stall
    // (a blocking lookup, a debugger) cannot make the steps spiral.
    static constexpr double MaxFrameTime = 0.25;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Something over the game (an advert) stops game time as a time scale of 0 would,
    // without touching the time scale, which holds again once the hold is lifted.
    void setHeld(bool held) { held_ = held; }
    bool held() const { return held_; }
    float fixedDeltaTime() const { return static_cast<float>(FixedDeltaTime); }
    // This frame's duration in game time (scaled) and in real time.
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    // Scaled time since the application started, at the start of this frame.
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    // Frames begun so far; in a frame hook (before the frame begins), the number of the
    // frame about to run.
    long frameCount() const { return frameCount_; }
    // The number of the frame running, counted from 0, as scripted input numbers frames:
    // what input for frame N does carries N, from the frame's very start (its input, and
    // what reads it, included). Before the first frame, 0.
    long currentFrame() const { return currentFrame_; }
    // How far game time has run into the next fixed step (0..1): what drawing
    // interpolates moving bodies by.
    float stepFraction() const { return static_cast<float>(accumulatorTicks_) / static_cast<float>(TicksPerStep); }
    long fixedStepCount() const { return fixedStepCount_; }

    // Engine side: the next frame starts, before its input is fed.
    void enterFrame() { currentFrame_ = frameCount_; }
    // Engine side: once its input is in, the frame runs `realSeconds`; returns how many
    // fixed steps it runs.
    int beginFrame(double realSeconds);
    void countFixedStep() { ++fixedStepCount_; }

private:
    float timeScale_ = 1.0f;
    bool held_ = false;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    static constexpr long long TicksPerSecond = 6000;
    static constexpr long long TicksPerStep = 120;
    double time_ = 0.0;
    long long totalTicks_ = 0;
    long long accumulatorTicks_ = 0;
    long frameCount_ = 0;
    long currentFrame_ = 0;
    long fixedStepCount_ = 0;
};
