/*
 * Sends fixed sample requests through both tracking clients as soon as the object starts. Each
 * client is reached through its registered instance, and its part is skipped when none has
 * registered yet.
 */
#include "tracking/DemoAPIEvent.h"

#include "tracking/CustomAPI.h"
#include "tracking/CustomAPIEvents.h"

namespace {
constexpr int SampleAppId = 1;
constexpr int LevelCompletedAppId = 3;
constexpr int InstallAppId = 5;
constexpr int DemoOfferId = 1;
constexpr int DemoAffiliateId = 1;
}  // namespace

void DemoAPIEvent::onStart() {
    if (CustomAPIEvents* api = CustomAPIEvents::myApi.get()) {
        api->PreparefornewEvents();
        api->param1 = "Anything in String Format";
        api->HitEvents("EventKey", SampleAppId);
        // The first event already holds copies of its parameters, so clearing them here cannot
        // alter it.
        api->PreparefornewEvents();
        api->param1 = "Level Completed";
        api->HitEvents(config.eventKey(TrackingConfig::DemoEventName), LevelCompletedAppId);
        api->InstallCount(InstallAppId);
    }
    // The postback may leave later than this call, since Request waits for a running address
    // lookup.
    if (CustomAPI* postback = CustomAPI::instance.get()) postback->Request(DemoOfferId, DemoAffiliateId, config.demoToken);
}
