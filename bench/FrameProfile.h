#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class Engine;
class AutoPlayer;

// What every frame of a run cost and what it did, so that the slowest frames can be
// explained: a scene built, the settings committed, a shot chosen by the built-in player,
// a wait on the system (a sync, a page brought in) or the thread put aside for another
// process (a busy machine). The profile owns the engine's scene-loaded hook while it
// lives; the engine and the player must outlive it.
class FrameProfile {
public:
    struct Frame {
        long number = 0;
        double micros = 0.0;
        std::string built;       // the scene the frame ended by building, if any
        bool committed = false;  // the frame's settings writes reached the storage
        bool shot = false;       // the player chose and fired a shot
        long waits = 0;          // voluntary context switches: the thread blocked
        long preempted = 0;      // involuntary ones: another thread had the core
    };

    FrameProfile(Engine& engine, const AutoPlayer& player);
    FrameProfile(const FrameProfile&) = delete;
    FrameProfile& operator=(const FrameProfile&) = delete;

    // Runs and records one frame of `seconds`.
    void runFrame(double seconds);

    const std::vector<Frame>& frames() const { return frames_; }
    // The frame time below which `fraction` of the frames fall (1.0: the worst).
    double percentile(double fraction, bool unpreemptedOnly = false) const;
    // The `count` slowest frames, slowest first, one line each: number, time, what it did.
    void printWorst(std::ostream& out, int count) const;
    // Per kind of frame (scene builds, shot choices, settings commits, the rest, each
    // frame counted under the first of these it did): how many, the median and the
    // three slowest, so a kind the slowest frames hide still shows.
    void printKinds(std::ostream& out) const;

private:
    Engine& engine_;
    const AutoPlayer& player_;
    std::vector<Frame> frames_;
    long scenesBuilt_ = 0;
};
