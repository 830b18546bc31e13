#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Routine.h"
#include "platform/engine/Text.h"
#include "platform/net/UrlEncode.h"
#include "tracking/TrackingConfig.h"

class HttpRequest;

// The tracking server's client: install, impression, daily-active and user event
// requests, each a GET whose whole content is its query. One instance lives for the
// run; later copies remove themselves.
class CustomAPIEvents : public Behaviour {
public:
    // Request templates with empty values, kept for the server's documentation; the
    // requests are built from their own fixed parts.
    std::string URL = "/event/saveUserEvent?eventKey=UnsetKey0000&appId=1&param1=&param2=&param3=&param4=&param5="
                      "&param6=&param7=&param8=&param9=&param10=&os=&device=&google_aid=";
    // When set, every response body is shown here.
    Ref<Text> respText;
    std::string InstallURL = "/install/saveInstall?appId=&os=&device=&google_aid=";
    std::string ImpressionURL = "/impression/saveImpression?appId=&os=&device=&google_aid=";
    std::string DAUURL = "/dailyActiveUsers/saveDAU?appId=&os=&device=&google_aid=";

    // The registered instance; every caller reaches the client through it.
    static Ref<CustomAPIEvents> myApi;

    // The free parameters of the next user event; empty ones are sent empty.
    std::string param1, param2, param3, param4, param5, param6, param7, param8, param9, param10;

    // Set by the scene before creation.
    TrackingConfig config;

    void InstallCount(int appId);
    // Skipped once an impression or daily-active answer has arrived in this run, and while
    // one of its kind is out: each goes out at most once a run, however slow the answer.
    void ImpressionCount(int appId);
    void CountImpression(int AppId);
    void DAUCount(int appId);
    void HitEvents(std::string_view keyvalue, int appID);
    void PreparefornewEvents();

    bool appOpen() const { return AppOpen; }

    void onCreate() override;
    void onQuit() override;

private:
    using Record = void (CustomAPIEvents::*)();

    Routine OnResponse(std::shared_ptr<HttpRequest> req);
    Routine OnInstallResponse(std::shared_ptr<HttpRequest> req);
    Routine OnImpressionResponse(std::shared_ptr<HttpRequest> req);
    Routine OnDAUResponse(std::shared_ptr<HttpRequest> req);
    Routine awaitResponse(std::shared_ptr<HttpRequest> req, Record record);
    void recordEvent();
    void recordInstall();
    void recordAppOpen();

    std::shared_ptr<HttpRequest> send(std::string_view path, const QueryParams& query);
    std::array<std::string*, 10> params();
    QueryParams deviceQuery(int appId) const;
    void appendDeviceValues(QueryParams& query) const;

    bool AppOpen = false;
    bool impressionOut_ = false;
    bool dailyActiveOut_ = false;
};
