#pragma once
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "tracking/TestIP.h"
#include "tracking/TrackingConfig.h"

// The two blocking web lookups. Each stalls the calling frame, within the HTTP
// client's blocking time limits.
class DataHolder {
public:
    // Asks the address-echo service for this device's public address. A failure (no
    // answer, an error status, a body that is not JSON, no "ip") writes one log line
    // and gives nothing.
    static std::optional<TestIP> GetNewIP(HttpClient& http, const TrackingConfig& config);
    // Sends the test postback to the tracking server and gives the whole answer
    // (empty when none arrived).
    static std::string GetUserAgent(HttpClient& http, const TrackingConfig& config);
};
