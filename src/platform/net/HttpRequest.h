#pragma once
#include "platform/net/HttpResponse.h"

class HttpClient;

// One asynchronous GET in flight. A routine waits on it with
// `WaitUntil finished{[req] { return req->done(); }}; co_await finished;`: asking done() drives the
// transfers forward without blocking, so no one else has to poll the client.
class HttpRequest {
public:
    explicit HttpRequest(HttpClient& client) : client_(client) {}
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // True once the request has finished, whatever the outcome.
    bool done();
    // Valid once done() is true.
    const HttpResponse& response() const { return response_; }

private:
    friend class HttpClient;
    HttpClient& client_;
    bool finished_ = false;
    HttpResponse response_;
};
