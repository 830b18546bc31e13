#include "platform/net/HttpClient.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

// The browser's HTTP: emscripten_fetch for the asynchronous GETs, a synchronous
// XMLHttpRequest for the blocking one. The page's own rules apply on top of ours: the
// answering server must allow the page's origin (CORS), the browser sends its own
// User-Agent, and it follows redirects itself.
namespace {
// Header names a page may not set; asking for one only makes the browser complain.
bool browserOwns(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "user-agent" || lower == "host" || lower == "connection" || lower == "content-length";
}

std::string clean(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return text;
}

std::string tooLarge() { return "response body larger than " + std::to_string(HttpClient::MaxBodyBytes) + " bytes"; }

// One fetch in flight: its header strings (which the fetch reads until it ends) and,
// once the browser has answered, the outcome.
struct Transfer {
    std::vector<std::string> headerText;
    std::vector<const char*> headerArray;
    std::shared_ptr<HttpRequest> request;
    bool ended = false;
    HttpResponse response;
};

void ended(emscripten_fetch_t* fetch) {
    auto& transfer = *static_cast<Transfer*>(fetch->userData);
    transfer.response.status = fetch->status;
    if (fetch->status == 0)
        transfer.response.error = "no answer (refused, unreachable, not allowed by the server, or over the time limit)";
    else if (fetch->numBytes > HttpClient::MaxBodyBytes)
        transfer.response.error = tooLarge();
    else
        transfer.response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    transfer.ended = true;
    emscripten_fetch_close(fetch);
}

// A synchronous GET with the given headers (name and value on alternate lines). Sets the
// status (0: no answer) and the body's length, and returns the body in memory the caller
// frees.
EM_JS(char*, blockingGet, (const char* url, const char* headerLines, int* status, int* length), {
    var xhr = new XMLHttpRequest();
    try {
        xhr.open("GET", UTF8ToString(url), false);
        var lines = UTF8ToString(headerLines).split("\n");
        for (var i = 0; i + 1 < lines.length; i += 2) xhr.setRequestHeader(lines[i], lines[i + 1]);
        xhr.send();
    } catch (e) {
        HEAP32[status >> 2] = 0;
        return 0;
    }
    HEAP32[status >> 2] = xhr.status;
    var text = xhr.responseText || "";
    var bytes = lengthBytesUTF8(text);
    HEAP32[length >> 2] = bytes;
    var out = _malloc(bytes + 1);
    stringToUTF8(text, out, bytes + 1);
    return out;
});
}  // namespace

struct HttpClient::Impl {
    std::vector<std::unique_ptr<Transfer>> transfers;
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, const Headers& headers, const Limits& limits) {
    auto request = std::make_shared<HttpRequest>();
    auto transfer = std::make_unique<Transfer>();
    for (const auto& [name, value] : headers) {
        if (browserOwns(name)) continue;
        transfer->headerText.push_back(clean(name));
        transfer->headerText.push_back(clean(value));
    }
    for (const auto& text : transfer->headerText) transfer->headerArray.push_back(text.c_str());
    transfer->headerArray.push_back(nullptr);
    transfer->request = request;

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The browser has no separate connect limit: the whole request keeps the total one.
    attr.timeoutMSecs = static_cast<unsigned long>(limits.total.count());
    attr.requestHeaders = transfer->headerArray.data();
    attr.userData = transfer.get();
    attr.onsuccess = ended;
    attr.onerror = ended;
    impl_->transfers.push_back(std::move(transfer));
    emscripten_fetch(&attr, url.c_str());
    return request;
}

HttpResponse HttpClient::getBlocking(const std::string& url, const Headers& headers) {
    // A page cannot put a time limit on a synchronous request: the browser's own applies.
    std::string headerLines;
    for (const auto& [name, value] : headers)
        if (!browserOwns(name)) headerLines += clean(name) + "\n" + clean(value) + "\n";
    int status = 0;
    int length = 0;
    char* body = blockingGet(url.c_str(), headerLines.c_str(), &status, &length);
    HttpResponse response;
    response.status = status;
    if (status == 0)
        response.error = "no answer (refused, unreachable or not allowed by the server)";
    else if (static_cast<std::size_t>(length) > MaxBodyBytes)
        response.error = tooLarge();
    else if (body)
        response.body.assign(body, static_cast<std::size_t>(length));
    std::free(body);
    return response;
}

void HttpClient::poll() {
    // The browser ends fetches between frames; the engine's poll each frame hands them
    // to their requests.
    auto& transfers = impl_->transfers;
    for (auto& transfer : transfers) {
        if (!transfer->ended) continue;
        transfer->request->response_ = std::move(transfer->response);
        transfer->request->finished_ = true;
    }
    std::erase_if(transfers, [](const auto& t) { return t->ended; });
}

std::size_t HttpClient::inFlight() const { return impl_->transfers.size(); }
