#pragma once
#include "platform/net/HttpResponse.h"

class HttpClient;

// One asynchronous GET in flight. A routine waits on it with
// `WaitUntil finished{[req] { return req->done(); }}; co_await finished;`. The engine polls
// the client once per frame; done() only reads the outcome, so a thousand waiting
// routines cost no more network work than one.
class HttpRequest {
public:
    HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // True once the request has finished, whatever the outcome.
    bool done() const;
    // Valid once done() is true.
    const HttpResponse& response() const { return response_; }

private:
    friend class HttpClient;
    bool finished_ = false;
    HttpResponse response_;
};
