/*
 * Stores the requested resolution and gates web addresses: one must pass the scheme and character
 * check before it is recorded, then launched or, with the browser off, only logged.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"
#include "platform/engine/BrowserLauncher.h"

void Application::requestResolution(int width, int height, bool fullscreen) {
    resolution_ = Resolution{width, height, fullscreen};
}

namespace {
// Only `s` is lowered, so `prefix` must already be lower case.
bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Only plain web addresses go to the browser: no other scheme, no control characters.
bool isWebAddress(const std::string& url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) return false;
    // Taken as unsigned char, UTF-8 bytes from 0x80 up pass; as signed char they would be negative
    // and count as below 0x20.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}
}  // namespace

bool Application::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::Write("refused to open a non-web address");
        return false;
    }
    lastUrl_ = url;
    if (!browserEnabled_) {
        Log::Info("open web page: " + url);
        return true;
    }
    return LaunchBrowser(url);
}
