#pragma once
#include <string>

// What came back from one HTTP GET.
struct HttpResponse {
    // The HTTP status, 0 when no response arrived.
    long status = 0;
    // The whole body; empty unless the transfer completed.
    std::string body;
    // Why the transfer failed (connection, time limit, oversized body); empty when it completed.
    std::string error;

    bool completed() const { return error.empty(); }
    // Completed with a 2xx status.
    bool ok() const { return completed() && status >= 200 && status < 300; }
};
