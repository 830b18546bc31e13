#pragma once
#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"

class Counter;
class Image;

// Warns of the next push-down, by looks and sound only: in the last second before any
// push the deadline and the ceiling pulse, and when that push would bring a ball of the
// board within two rows of the line the warning cue sounds as the second begins. It
// reads the pusher's countdown and the board and changes neither.
class PushWarning : public Behaviour {
public:
    static constexpr float PulseSeconds = 1.0f;
    static constexpr float PulsesPerSecond = 4.0f;
    static constexpr int WarningRows = 2;

    // The pusher's countdown, the red line's picture and the ceiling's picture.
    Ref<Counter> countdown;
    Ref<Image> line;
    Ref<Image> ceiling;

    void onStart() override;
    void onFrame() override;

    // Whether a push of `pushDistance` would bring a ball whose lowest edge is at
    // `lowestEdge` within `WarningRows` rows of the line at `lineY` (world units).
    static bool NextPushNears(float lowestEdge, float pushDistance, float lineY);

private:
    void pulse(float strength);
    bool nextPushNearsTheLine() const;

    Color lineColor_;
    Color ceilingColor_;
    bool inLastSecond_ = false;
    float lastTimer_ = 0.0f;
};
