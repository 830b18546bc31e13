#pragma once
#include <deque>

#include "platform/base/InputEvent.h"
#include "platform/base/Vec3.h"

class InputFeed;

// The player's finger: gestures laid out over the coming frames and fed to the engine's
// input one frame at a time, the way a person's touches arrive.
class AutoplayPointer {
public:
    // Frames a press is held before it lifts, so at least one fixed step sees it held.
    static constexpr long AimHoldFrames = 5;
    // Pixels the finger slides per frame while dragging.
    static constexpr float DragStep = 30.0f;

    // Down and up on the same spot, one frame apart.
    void tap(long frame, Vec3 at);
    // Down on the spot, a little wobble and back, held, then lifted there.
    void aim(long frame, Vec3 at);
    // Down at `from`, slid to `to`, lifted there.
    void drag(long frame, Vec3 from, Vec3 to);

    // A gesture still has steps to come.
    bool busy() const { return !steps_.empty(); }
    // Feeds the steps that fall on `frame`.
    void feed(long frame, InputFeed& input);

private:
    struct Step {
        long frame;
        InputEvent::Type type;
        Vec3 at;
    };
    void add(long frame, InputEvent::Type type, Vec3 at) { steps_.push_back({frame, type, at}); }

    std::deque<Step> steps_;
};
