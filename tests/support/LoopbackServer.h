#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

// What the server saw of one request.
struct RecordedRequest {
    std::string path;
    std::string query;  // raw, as it came on the wire
    httplib::Headers headers;

    std::string header(const std::string& name) const;
};

// A real HTTP server on 127.0.0.1 with an ephemeral port, run in its own thread. It
// records every request and answers "ok" unless told otherwise. One worker and no
// keep-alive, so requests are handled, and recorded, in the order they connect.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body = "ok";
        std::string location;  // for redirects
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void answer(const std::string& path, int status, std::string body, std::string location = {});
    // Until release(), every request is recorded and then left without an answer.
    void hold();
    void release();

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::map<std::string, Answer> answers_;
    std::vector<RecordedRequest> requests_;
};
