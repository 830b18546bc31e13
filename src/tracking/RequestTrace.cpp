/*
 * Reports a tracking request to the event trace by key names alone.
 */
#include "tracking/RequestTrace.h"

#include <string>


void TraceTrackingRequest(EventTrace& trace, std::string_view path, const QueryParams& query) {
    // Leaves early so that no key list is built while tracing is off.
    if (!trace.enabled()) return;
    auto keys = EventTrace::Fields::array();
    for (const auto& [key, value] : query) keys.push_back(key);
    trace.emit("tracking_request", {{"path", std::string(path)}, {"keys", keys}});
}
