#pragma once
#include "platform/engine/Engine.h"
#include "tracking/CustomAPI.h"
#include "tracking/CustomAPIEvents.h"
#include "tracking/CustomAPIEventsHit.h"
#include "tracking/TrackingConfig.h"

// The tracking objects as a scene holds them, made from the tracking classes alone so that
// these tests stand on their own layer; where the scenes put them is a scene test.

// A client and its trigger.
inline void AddClientAndTrigger(Engine& engine, const TrackingConfig& config) {
    engine.createObject("TrackingClient").addComponent<CustomAPIEvents>().config = config;
    engine.createObject("TrackingTrigger").addComponent<CustomAPIEventsHit>().config = config;
}

// A postback sender.
inline void AddSender(Engine& engine, const TrackingConfig& config) {
    engine.createObject("PostbackSender").addComponent<CustomAPI>().config = config;
}
