#include "tracking/RequestTrace.h"

#include <string>

#include "platform/json/EventTrace.h"

void TraceTrackingRequest(std::string_view path, const QueryParams& query) {
    if (!EventTrace::Enabled()) return;
    auto keys = EventTrace::Fields::array();
    for (const auto& [key, value] : query) keys.push_back(key);
    EventTrace::Emit("tracking_request", {{"path", std::string(path)}, {"keys", keys}});
}
