/*
 * Creates the tracking root objects and hands each component its settings directly after adding
 * it, so a component cannot count on them while it is still being added.
 */
#include "scenes/TrackingObjects.h"

#include "platform/engine/Engine.h"
#include "tracking/CustomAPI.h"
#include "tracking/CustomAPIEvents.h"
#include "tracking/CustomAPIEventsHit.h"

void AddTrackingClient(Engine& engine, const TrackingConfig& config) {
    engine.createObject("TrackingClient").addComponent<CustomAPIEvents>().config = config;
    engine.createObject("TrackingTrigger").addComponent<CustomAPIEventsHit>().config = config;
}

void AddPostbackSender(Engine& engine, const TrackingConfig& config) {
    engine.createObject("PostbackSender").addComponent<CustomAPI>().config = config;
}
