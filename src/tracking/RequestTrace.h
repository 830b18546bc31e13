#pragma once
#include <string_view>

#include "platform/json/EventTrace.h"
#include "platform/net/UrlEncode.h"

// Puts a tracking request in the event trace: its path and the names of its keys only,
// never their values (device identifiers, tokens, event keys).
void TraceTrackingRequest(EventTrace& trace, std::string_view path, const QueryParams& query);
