#pragma once
#include "platform/engine/Behaviour.h"
#include "tracking/TrackingConfig.h"

// A demonstration for the tracking server's set-up: at start-up it sends two sample
// user events, an install request and an attribution postback, every time.
class DemoAPIEvent : public Behaviour {
public:
    // Set by the scene before start-up: the demo event key and campaign token.
    TrackingConfig config;

    void onStart() override;
};
