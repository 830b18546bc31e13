/*
 * Answers GET requests on a background thread while the test thread sets up replies and reads what
 * came in. One mutex guards the replies, the record and the hold flag. A request is recorded
 * first, then waits while the server is held, and only then looks up its reply, so a reply set
 * during a hold still applies to it.
 */
#include "support/LoopbackServer.h"

#include <chrono>

std::string RecordedRequest::header(const std::string& name) const {
    auto it = headers.find(name);
    // A header that is missing and one that was sent empty both give an empty string.
    return it == headers.end() ? std::string{} : it->second;
}

LoopbackServer::LoopbackServer() {
    server_.new_task_queue = [] { return new httplib::ThreadPool(1); };
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const httplib::Request& q, httplib::Response& r) { handle(q, r); });
    // Binding happens before the thread starts, so the port is known once the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop() that came before the listening began would be lost, and the join hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // A handler still waiting in a hold would keep the only worker busy, and the join below would
    // never return.
    release();
    server_.stop();
    thread_.join();
}

void LoopbackServer::answer(const std::string& path, int status, std::string body, std::string location) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{status, std::move(body), std::move(location)};
}

void LoopbackServer::hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    released_.notify_all();
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> LoopbackServer::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> out;
    for (auto& r : requests())
        if (r.path == path) out.push_back(r);
    return out;
}

void LoopbackServer::handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    auto mark = request.target.find('?');
    requests_.push_back({request.path, mark == std::string::npos ? std::string{} : request.target.substr(mark + 1),
                         request.headers});
    // The wait gives up the mutex, so the test can read requests() or call release() meanwhile.
    released_.wait(lock, [this] { return !holding_; });
    Answer answer;
    if (auto it = answers_.find(request.path); it != answers_.end()) answer = it->second;
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    response.set_content(answer.body, "text/plain");
}
