#include "tracking/DataHolder.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include "platform/net/HttpClient.h"
#include "platform/base/Log.h"
#include "platform/net/UrlEncode.h"
#include "tracking/PostbackQuery.h"

namespace {
constexpr int TestOfferId = 489;
constexpr int TestAffiliateId = 316;

// Names the failure only: the address and anything else configured stay out of the log.
// Every failure goes to the log; a player at a terminal is told of the first alone.
void logLookupFailure(const std::string& reason) {
    static bool told = false;
    const std::string line = "Address lookup failed: " + reason;
    if (told) {
        Log::Info(line);
    } else {
        Log::Write(line);
        told = true;
    }
}

bool isAddressLiteral(const std::string& text) {
    // An in6_addr is large enough for either family. The parsed bytes are dropped, as only the
    // return value matters; inet_pton resolves no names, so "localhost" fails.
    unsigned char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET, text.c_str(), bytes) == 1 || inet_pton(AF_INET6, text.c_str(), bytes) == 1;
}
}  // namespace

std::optional<TestIP> DataHolder::ReadAddress(const HttpResponse& response) {
    // This comes before the status check because an exchange that never completed has only its
    // error text to report.
    if (!response.completed()) {
        logLookupFailure(response.error);
        return std::nullopt;
    }
    if (!response.ok()) {
        logLookupFailure("HTTP status " + std::to_string(response.status));
        return std::nullopt;
    }
    auto answer = TestIP::FromJson(response.body);
    if (!answer) {
        logLookupFailure("the answer is not a JSON object");
        return std::nullopt;
    }
    if (!answer->ip) {
        logLookupFailure("the answer has no text member \"ip\"");
        return std::nullopt;
    }
    // It goes into the postback as it stands: a host name, a blank or a whole page is not
    // an address.
    if (!isAddressLiteral(*answer->ip)) {
        logLookupFailure("the answer's \"ip\" is not an IPv4 or IPv6 address");
        return std::nullopt;
    }
    return answer;
}

std::optional<TestIP> DataHolder::GetNewIP(HttpClient& http, const TrackingConfig& config) {
    return ReadAddress(http.getBlocking(config.addressEcho + "/?format=json"));
}

std::string DataHolder::GetUserAgent(HttpClient& http, const TrackingConfig& config) {
    // The last two arguments are the device identifier and the address, so this test postback
    // sends both empty.
    QueryParams query = PostbackQuery(TestOfferId, TestAffiliateId, config.testToken, "", "");
    std::string url = config.server + "/track/testAttributionPostback?" + BuildQuery(query);
    // The status is not looked at: the body of an error answer is returned like any other.
    return http.getBlocking(url).body;
}
