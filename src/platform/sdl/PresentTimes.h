#pragma once
#include <string>

// How long a player waits for pictures, as the window's presents tell it: the first
// frame from the process's start, and each new scene's first frame from the beginning
// of the frame that asked for the scene (the one that took the press). Each figure is
// one line for the log; nothing else is kept, so it costs nothing while nobody reads it.
// Times are seconds since the process started.
class PresentTimes {
public:
    // A frame begins: its events are about to be taken.
    void frameBegan(double now);
    // A frame of `scene` reached the screen at `now`. Returns the log line it calls for:
    // empty unless it is the first frame or the first of a scene other than the last shown.
    std::string presented(const std::string& scene, double now);

private:
    bool shownAny_ = false;
    std::string scene_;
    // The beginnings of the frame running and of the one before it; a scene asked for
    // in a frame is built at its end and first drawn in the next.
    double frameBegan_ = 0.0;
    double previousFrameBegan_ = 0.0;
};
