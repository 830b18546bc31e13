#include "tracking/CustomAPI.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/engine/Settings.h"
#include "platform/net/UrlEncode.h"
#include "tracking/DataHolder.h"
#include "tracking/PostbackQuery.h"
#include "tracking/RequestTrace.h"
#include "tracking/TrackingKeys.h"

Ref<CustomAPI> CustomAPI::instance;

namespace {
constexpr const char* UserAgentHead = "Mozilla/5.0(Linux; ";
constexpr const char* UserAgentTail =
    "; wv) AppleWebKit / 537.36(KHTML, like Gecko) Version / 4.0 Chrome / 95.0.4638.74 Mobile Safari/ 537.36";
}  // namespace

std::string CustomAPI::UserAgent(const std::string& operatingSystem, const std::string& model) {
    return UserAgentHead + operatingSystem + "; " + model + UserAgentTail;
}

void CustomAPI::onStart() {
    if (instance) {
        engine().destroy(gameObject());
        return;
    }
    instance = gameObject().getRef<CustomAPI>();
    engine().dontDestroyOnLoad(gameObject());
    if (engine().settings().getInt(TrackingKeys::Beaconized, 0) == 1 || config.addressEcho.empty()) return;
    lookupPending_ = true;
    startRoutine(LookUp(engine().service<HttpClient>().get(config.addressEcho + "/?format=json", {}, HttpClient::BlockingLimits)));
}

Routine CustomAPI::LookUp(std::shared_ptr<HttpRequest> req) {
    // Named, not a temporary: g++ 12 releases a temporary awaitable's captures twice when
    // the routine is dropped mid-wait (its object destroyed, the engine shut down).
    WaitUntil finished{[req] { return req->done(); }};
    co_await finished;
    if (auto answer = DataHolder::ReadAddress(req->response())) ipAdd = *answer->ip;
    lookupPending_ = false;
}

void CustomAPI::Request(int offerid, int affid, const std::string& token) {
    if (lookupPending_)
        startRoutine(AfterLookUp(offerid, affid, token));
    else
        send(offerid, affid, token);
}

Routine CustomAPI::AfterLookUp(int offerid, int affid, std::string token) {
    // Named, not a temporary: g++ 12 releases a temporary awaitable's captures twice when
    // the routine is dropped mid-wait (its object destroyed, the engine shut down).
    WaitUntil looked{[this] { return !lookupPending_; }};
    co_await looked;
    send(offerid, affid, token);
}

void CustomAPI::send(int offerid, int affid, const std::string& token) {
    std::string userAgent = UserAgent(DeviceInfo::OperatingSystem(), DeviceInfo::Model());
    QueryParams query =
        PostbackQuery(offerid, affid, token, DeviceInfo::UniqueIdentifier(engine().options().dataDir), ipAdd);
    TraceTrackingRequest(engine().service<EventTrace>(), "/track/attributionPostback", query);
    std::string url = config.postbackServer + "/track/attributionPostback?" + BuildQuery(query);
    startRoutine(OnResponse(engine().service<HttpClient>().get(url, {{"User-Agent", userAgent}})));
}

// Whatever the outcome, the postback is not sent again.
Routine CustomAPI::OnResponse(std::shared_ptr<HttpRequest> req) {
    WaitUntil finished{[req] { return req->done(); }};
    co_await finished;
    engine().settings().setInt(TrackingKeys::ApiAlreadyHit, 1);
    if (respText) respText->text = req->response().body;
}
