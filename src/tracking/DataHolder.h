#pragma once
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "tracking/TestIP.h"
#include "tracking/TrackingConfig.h"

// The two blocking web lookups (each stalls the calling frame, within the HTTP
// client's blocking time limits; the game itself looks the address up in the background,
// see CustomAPI) and the reading of the address-echo answer.
class DataHolder {
public:
    // The address in an address-echo answer: only an IPv4 or IPv6 address literal counts.
    // Anything else writes one log line naming the failure and gives nothing.
    static std::optional<TestIP> ReadAddress(const HttpResponse& response);
    // Asks the address-echo service for this device's public address. A failure (no
    // answer, an error status, a body that is not JSON, no "ip") writes one log line
    // and gives nothing.
    static std::optional<TestIP> GetNewIP(HttpClient& http, const TrackingConfig& config);
    // Sends the test postback to the tracking server and gives the whole answer
    // (empty when none arrived).
    static std::string GetUserAgent(HttpClient& http, const TrackingConfig& config);
};
