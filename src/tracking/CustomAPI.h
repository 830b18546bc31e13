#pragma once
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Routine.h"
#include "platform/engine/Text.h"
#include "tracking/TrackingConfig.h"

class HttpRequest;

// Sends the attribution postback, with the device's public address looked up once at
// start-up. Lives with its scene; the first live instance is the registered one.
class CustomAPI : public Behaviour {
public:
    // When set, the postback's response body is shown here.
    Ref<Text> respText;
    // The registered instance; callers reach Request through it.
    static Ref<CustomAPI> instance;
    // The public address, empty while unknown (then the postback sends "ip" empty).
    std::string ipAdd;

    // Set by the scene before start-up.
    TrackingConfig config;

    void Request(int offerid, int affid, const std::string& token);

    // The browser-style user agent the postback server expects, spacing and all.
    static std::string UserAgent(const std::string& operatingSystem, const std::string& model);

    void onStart() override;

private:
    Routine OnResponse(std::shared_ptr<HttpRequest> req);
};
