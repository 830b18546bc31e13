#pragma once
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Routine.h"
#include "platform/engine/Text.h"
#include "tracking/TrackingConfig.h"

class HttpRequest;

// Sends the attribution postback, with the device's public address. The first instance
// registers, survives scene changes and looks the address up once per run, in the
// background, as it starts (not at all once the postback was sent); later copies remove
// themselves. No frame ever waits for the lookup: a postback asked for while it is still
// under way waits for it in a routine, bounded by the HTTP client's blocking limits, and
// a failed lookup sends "ip" empty.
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
    // True while the address lookup is under way.
    bool lookupPending() const { return lookupPending_; }

    // The browser-style user agent the postback server expects, spacing and all.
    static std::string UserAgent(const std::string& operatingSystem, const std::string& model);

    void onStart() override;

private:
    Routine LookUp(std::shared_ptr<HttpRequest> req);
    Routine AfterLookUp(int offerid, int affid, std::string token);
    void send(int offerid, int affid, const std::string& token);
    Routine OnResponse(std::shared_ptr<HttpRequest> req);

    bool lookupPending_ = false;
};
