/*
 * Keeps the start times of the last two frames and turns a present into a log line when the scene
 * shown has changed.
 */
#include "platform/sdl/PresentTimes.h"

#include <cstdio>

namespace {
std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds * 1000.0);
    return text;
}
}  // namespace

void PresentTimes::frameBegan(double now) {
    previousFrameBegan_ = frameBegan_;
    frameBegan_ = now;
}

std::string PresentTimes::presented(const std::string& scene, double now) {
    if (!shownAny_) {
        shownAny_ = true;
        scene_ = scene;
        return "first frame presented " + milliseconds(now) + " ms after the process started (scene \"" + scene +
               "\")";
    }
    if (scene == scene_) return {};
    scene_ = scene;
    // With frames begun at 2.000 and 2.016 s, a present at 2.030 s reports 30.0 ms.
    return "scene \"" + scene + "\" first presented " + milliseconds(now - previousFrameBegan_) +
           " ms after the frame that asked for it began";
}
