/*
 * Turns each count or event into a GET request and notes in the settings that it was answered. The
 * public calls build a query, pass it to send and start a routine that waits for the answer, then
 * runs the record method chosen for that kind of request. Impression and daily-active counts share
 * AppOpen, so for both to go out, both must be asked for before either is answered.
 */
#include "tracking/CustomAPIEvents.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/engine/Settings.h"
#include "tracking/RequestTrace.h"
#include "tracking/TrackingKeys.h"

Ref<CustomAPIEvents> CustomAPIEvents::myApi;

namespace {
}  // namespace

void CustomAPIEvents::onCreate() {
    // A stored 1 holds back the impression and daily-active requests from the start; onQuit sets
    // it to 0 again.
    AppOpen = engine().settings().getInt(TrackingKeys::ImpressionCounted, 0) == 1;
    if (myApi) {
        engine().destroy(gameObject());
        return;
    }
    myApi = gameObject().getRef<CustomAPIEvents>();
    // The waiting routines belong to this object, so it has to outlive a scene change for their
    // answers to be recorded.
    engine().dontDestroyOnLoad(gameObject());
}

void CustomAPIEvents::onQuit() {
    // The next launch counts its impression again.
    AppOpen = false;
    engine().settings().setInt(TrackingKeys::ImpressionCounted, 0);
}

// Nothing here stops a repeat: checkPlayTime tests FirstTimeOpen before it calls.
void CustomAPIEvents::InstallCount(int appId) {
    startRoutine(OnInstallResponse(send("/install/saveInstall", deviceQuery(appId))));
}

void CustomAPIEvents::ImpressionCount(int appId) {
    if (AppOpen || impressionOut_) return;
    // AppOpen turns true only with an answer, so this flag covers the time until then; it is not
    // reset.
    impressionOut_ = true;
    startRoutine(OnImpressionResponse(send("/impression/saveImpression", deviceQuery(appId))));
}

void CustomAPIEvents::CountImpression(int AppId) {
    if (!AppOpen) ImpressionCount(AppId);
}

void CustomAPIEvents::DAUCount(int appId) {
    if (AppOpen || dailyActiveOut_) return;
    dailyActiveOut_ = true;
    startRoutine(OnDAUResponse(send("/dailyActiveUsers/saveDAU", deviceQuery(appId))));
}

void CustomAPIEvents::HitEvents(std::string_view keyvalue, int appID) {
    QueryParams query{{"eventKey", std::string(keyvalue)}, {"appId", std::to_string(appID)}};
    auto values = params();
    // Names count from 1: values[0] goes out as param1 and values[9] as param10. The fields keep
    // their values afterwards, so PreparefornewEvents has to run before the next event is filled
    // in.
    for (std::size_t i = 0; i < values.size(); ++i) query.emplace_back("param" + std::to_string(i + 1), *values[i]);
    appendDeviceValues(query);
    startRoutine(OnResponse(send("/event/saveUserEvent", query)));
}

void CustomAPIEvents::PreparefornewEvents() {
    for (std::string* p : params()) p->clear();
}

// Pointers to the fields themselves, so clearing through them works; their order here sets the
// number each is sent under.
std::array<std::string*, 10> CustomAPIEvents::params() {
    return {&param1, &param2, &param3, &param4, &param5, &param6, &param7, &param8, &param9, &param10};
}

QueryParams CustomAPIEvents::deviceQuery(int appId) const {
    QueryParams query{{"appId", std::to_string(appId)}};
    appendDeviceValues(query);
    return query;
}

void CustomAPIEvents::appendDeviceValues(QueryParams& query) const {
    query.emplace_back("os", DeviceInfo::OperatingSystem());
    query.emplace_back("device", DeviceInfo::Model());
    query.emplace_back("google_aid", DeviceInfo::UniqueIdentifier(engine().options().dataDir));
}

std::shared_ptr<HttpRequest> CustomAPIEvents::send(std::string_view path, const QueryParams& query) {
    TraceTrackingRequest(engine().service<EventTrace>(), path, query);
    return engine().service<HttpClient>().get(config.server + std::string(path) + "?" + BuildQuery(query));
}

Routine CustomAPIEvents::OnResponse(std::shared_ptr<HttpRequest> req) {
    return awaitResponse(std::move(req), &CustomAPIEvents::recordEvent);
}

Routine CustomAPIEvents::OnInstallResponse(std::shared_ptr<HttpRequest> req) {
    return awaitResponse(std::move(req), &CustomAPIEvents::recordInstall);
}

Routine CustomAPIEvents::OnImpressionResponse(std::shared_ptr<HttpRequest> req) {
    return awaitResponse(std::move(req), &CustomAPIEvents::recordAppOpen);
}

Routine CustomAPIEvents::OnDAUResponse(std::shared_ptr<HttpRequest> req) {
    // The same record as for an impression, so whichever answer comes first closes the gate for
    // both.
    return awaitResponse(std::move(req), &CustomAPIEvents::recordAppOpen);
}

// Success, an error status and a failed connection are all an answer: the flags are
// written either way and nothing is sent again.
Routine CustomAPIEvents::awaitResponse(std::shared_ptr<HttpRequest> req, Record record) {
    // Named, not a temporary: g++ 12 releases a temporary awaitable's captures twice when
    // the routine is dropped mid-wait (its object destroyed, the engine shut down).
    WaitUntil finished{[req] { return req->done(); }};
    co_await finished;
    (this->*record)();
    if (respText) respText->text = req->response().body;
}

// CustomAPI::OnResponse sets this same key after its postback.
void CustomAPIEvents::recordEvent() { engine().settings().setInt(TrackingKeys::ApiAlreadyHit, 1); }

// The key holds 1 once an install request was answered, whatever its name suggests; until then
// checkPlayTime may ask again with a later milestone.
void CustomAPIEvents::recordInstall() { engine().settings().setInt(TrackingKeys::FirstTimeOpen, 1); }

void CustomAPIEvents::recordAppOpen() {
    // The field gates the rest of this run, the setting any instance created later.
    AppOpen = true;
    engine().settings().setInt(TrackingKeys::ImpressionCounted, 1);
}
