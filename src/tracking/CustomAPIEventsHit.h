#pragma once
#include "platform/engine/Behaviour.h"
#include "tracking/TrackingConfig.h"

struct Milestone;

// Decides when the tracking client reports: the impression (and, on an installed
// device, the daily activity) when its scene starts, and every play-time and level
// milestone the first time this device passes it.
class CustomAPIEventsHit : public Behaviour {
public:
    // Set by the scene before start-up: the milestones' event keys.
    TrackingConfig config;

    void onStart() override;
    void onFrame() override;
    void CheckEvents();

private:
    void checkPlayTime(float playTime);
    void send(const Milestone& milestone);
    bool& sawPast(const Milestone& milestone);

    // Whether an earlier frame of this object's life saw the play time past each
    // threshold: a milestone goes out the frame after, never in the frame it is crossed.
    bool Sent_30 = false;
    bool Sent_60 = false;
    bool Sent_90 = false;
    bool Sent_120 = false;
    bool Sent_180 = false;
};
