/*
 * Runs HTTP GET requests through libcurl, either in the background or blocking. Both ways build a
 * Transfer with the same options and turn its result into a response with the same function. A
 * background transfer is owned by the client's list and moves forward only while poll() is called;
 * when it ends, poll() fills the request object shared with the caller and drops the transfer.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>

#include <curl/curl.h>

namespace {
// One transfer's easy handle, its header list and where its body goes.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool bodyTooLarge = false;
    // Shared with the caller, so poll() can still write the result if the caller has let go of it.
    // Stays null for a blocking transfer.
    std::shared_ptr<HttpRequest> request;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes before the header list, since curl keeps using the list without copying
        // it.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Checked before appending, so the stored body never exceeds the limit; a body of exactly the
    // limit is accepted.
    if (transfer.body.size() + bytes > HttpClient::MaxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;  // curl stops the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A header value taken from the device or the configuration must not start a new header.
std::string headerLine(const std::string& name, const std::string& value) {
    // A value of "a\r\nX: b" under the name N becomes the single line "N: aX: b".
    std::string line = name + ": " + value;
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return line;
}

std::unique_ptr<Transfer> makeTransfer(const std::string& url, const HttpClient::Headers& headers,
                                       const HttpClient::Limits& limits) {
    auto transfer = std::make_unique<Transfer>();
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    // Callers must check for a null handle before using the transfer.
    if (!easy) return transfer;
    for (const auto& [name, value] : headers)
        transfer->headers = curl_slist_append(transfer->headers, headerLine(name, value).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as the response itself, with its 3xx status.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A fresh connection each time: curl silently resends a request on a reused
    // connection that the server had closed, and a request is never sent twice.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
    // This raw pointer stays good when the unique_ptr is moved into the list, because the Transfer
    // itself does not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    return transfer;
}

HttpResponse responseOf(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    // Read for failures too, so a response can carry both a status and an error; the partial body
    // is then left out.
    if (transfer.easy) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first, because curl's own result for this case would only say that writing failed.
    if (transfer.bodyTooLarge)
        response.error = "response body larger than " + std::to_string(HttpClient::MaxBodyBytes) + " bytes";
    else if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else
        response.body = std::move(transfer.body);
    return response;
}
}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Each handle leaves the multi handle before its Transfer frees it, and the multi handle is
    // cleaned up last.
    for (auto& t : impl_->transfers) curl_multi_remove_handle(impl_->multi, t->easy);
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, const Headers& headers, const Limits& limits) {
    auto request = std::make_shared<HttpRequest>();
    auto transfer = makeTransfer(url, headers, limits);
    if (!transfer->easy || curl_multi_add_handle(impl_->multi, transfer->easy) != CURLM_OK) {
        // A failed start is reported as an already finished request, so callers handle it like any
        // other failure.
        request->response_.error = "the transfer could not be started";
        request->finished_ = true;
        return request;
    }
    transfer->request = request;
    impl_->transfers.push_back(std::move(transfer));
    return request;
}

HttpResponse HttpClient::getBlocking(const std::string& url, const Headers& headers) {
    auto transfer = makeTransfer(url, headers, BlockingLimits);
    if (!transfer->easy) return HttpResponse{.status = 0, .body = {}, .error = "the transfer could not be started"};
    // Runs outside the multi handle, so it needs no poll() and inFlight() does not count it.
    CURLcode result = curl_easy_perform(transfer->easy);
    return responseOf(*transfer, result);
}

void HttpClient::poll() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    // Does what can be done now without waiting for the network.
    curl_multi_perform(impl_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                               [&](const auto& t) { return t->easy == message->easy_handle; });
        if (it == impl_->transfers.end()) continue;
        // Copied out first: the message is no longer valid once its handle is removed from the
        // multi handle.
        CURLcode result = message->data.result;
        Transfer& transfer = **it;
        curl_multi_remove_handle(impl_->multi, transfer.easy);
        transfer.request->response_ = responseOf(transfer, result);
        transfer.request->finished_ = true;
        // Frees the transfer, so `transfer` must not be used after this. The loop walks curl's
        // message queue, not this vector, so erasing here is fine.
        impl_->transfers.erase(it);
    }
}

std::size_t HttpClient::inFlight() const { return impl_->transfers.size(); }
