#include "platform/device/BrowserDescription.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {
// The version that follows `marker` in the user agent ("Android 14" gives "14"), its
// underscores read as dots (iOS writes "17_2").
std::string versionAfter(const std::string& agent, std::string_view marker) {
    auto at = agent.find(marker);
    if (at == std::string::npos) return {};
    std::string version;
    for (auto i = at + marker.size(); i < agent.size(); ++i) {
        char c = agent[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') version += c;
        else if (c == '_') version += '.';
        else break;
    }
    while (!version.empty() && version.back() == '.') version.pop_back();
    return version;
}

bool has(const std::string& agent, std::string_view part) { return agent.find(part) != std::string::npos; }

struct Platform {
    std::string_view marker;  // what the user agent carries
    std::string_view name;    // what is reported
    std::string_view version; // where its version follows, if it gives one
};
// In order: an Android phone's agent also says "Linux", an iPhone's "Mac OS X".
constexpr std::array<Platform, 8> Platforms{{
    {"Android", "Android", "Android "},
    {"iPhone", "iOS", "OS "},
    {"iPad", "iPadOS", "OS "},
    {"CrOS", "ChromeOS", ""},
    {"Windows NT", "Windows", "Windows NT "},
    {"Macintosh", "macOS", "Mac OS X "},
    {"Linux", "Linux", ""},
    {"", "Unknown", ""},
}};

struct Browser {
    std::string_view marker;
    std::string_view name;
};
// In order: Edge and Opera say "Chrome" too, Chrome says "Safari".
constexpr std::array<Browser, 7> Browsers{{
    {"Edg/", "Edge"}, {"OPR/", "Opera"}, {"SamsungBrowser/", "Samsung Internet"}, {"Firefox/", "Firefox"},
    {"CriOS/", "Chrome"}, {"Chrome/", "Chrome"}, {"Version/", "Safari"},
}};
}  // namespace

std::string PrintableText(std::string text) {
    std::erase_if(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

BrowserDescription DescribeBrowser(const std::string& userAgent, int touchPoints) {
    const std::string agent = PrintableText(userAgent);
    // An iPad that asks for desktop sites says "Macintosh"; its touch screen tells.
    const bool iPadAsMac = has(agent, "Macintosh") && touchPoints > 1;
    const Platform& platform = iPadAsMac ? Platforms[2]
                                         : *std::find_if(Platforms.begin(), Platforms.end(),
                                                         [&](const Platform& p) { return has(agent, p.marker); });
    std::string os(platform.name);
    if (std::string v = platform.version.empty() || iPadAsMac ? "" : versionAfter(agent, platform.version); !v.empty())
        os += " " + v;
    for (const Browser& browser : Browsers)
        if (has(agent, browser.marker)) {
            os += ", " + std::string(browser.name);
            if (std::string v = versionAfter(agent, browser.marker); !v.empty()) os += " " + v.substr(0, v.find('.'));
            break;
        }
    const bool android = platform.name == "Android";
    const bool tablet = iPadAsMac || has(agent, "iPad") || has(agent, "Tablet") || (android && !has(agent, "Mobile"));
    const bool phone = !tablet && (has(agent, "iPhone") || has(agent, "Mobi") || android);
    return {os, tablet ? "Tablet" : phone ? "Phone" : "Desktop"};
}
