#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

// HTTP GET over libcurl, for http and https addresses only. Redirects are never
// followed, nothing is retried, and a body above MaxBodyBytes fails the transfer.
// Main thread only.
class HttpClient {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    struct Limits {
        std::chrono::milliseconds connect;
        std::chrono::milliseconds total;
    };
    // A silent server must not hold a waiting routine for ever.
    static constexpr Limits AsyncLimits{std::chrono::seconds(5), std::chrono::seconds(10)};
    // A blocking GET stalls the frame it runs in, so it gives up sooner; a lookup that
    // something waits for keeps the same bound.
    static constexpr Limits BlockingLimits{std::chrono::seconds(2), std::chrono::seconds(4)};
    static constexpr std::size_t MaxBodyBytes = 1024 * 1024;

    // Each engine has its own (Engine::service), which polls it every frame.
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET and returns at once; header values lose any line breaks. The request
    // moves on only when poll() is called (the engine does, once per frame).
    std::shared_ptr<HttpRequest> get(const std::string& url, const Headers& headers = {},
                                     const Limits& limits = AsyncLimits);
    // Sends a GET and waits for the whole answer, within BlockingLimits.
    HttpResponse getBlocking(const std::string& url, const Headers& headers = {});
    // Moves every transfer in flight forward without waiting; finished ones complete
    // their requests.
    void poll();
    std::size_t inFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
