#include "tracking/TrackingConfig.h"

#include <algorithm>

#include "platform/base/Excerpt.h"
#include "platform/json/ConfigSection.h"
#include "tracking/Milestones.h"

namespace {
bool isWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

enum class Address { Required, Optional };

void readAddress(ConfigSection& section, std::string_view key, std::string& out, Address kind = Address::Required) {
    std::string address = out;
    section.read(key, address);
    if (kind == Address::Optional && address.empty()) {
        out.clear();
        return;
    }
    if (!isWebAddress(address))
        throw ConfigError(section.path() + "." + std::string(key) + ": expected an http:// or https:// address");
    // A blank or a control character would change the request line the query is sent in.
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
        throw ConfigError(section.path() + "." + std::string(key) + ": an address holds no blanks or control characters");
    // Paths and queries are appended to it: a query or fragment of its own would swallow
    // them ("http://host/#x" sends every request to "/"), and user info has no place in
    // an address the game sends its players' values to.
    const std::size_t authority = address.find("://") + 3;
    const std::string host = address.substr(authority, address.find('/', authority) - authority);
    if (address.find_first_of("?#") != std::string::npos || host.find('@') != std::string::npos)
        throw ConfigError(section.path() + "." + std::string(key) +
                          ": expected a scheme, host, port and path only (no query, fragment or user info)");
    // The paths are appended to it, so "http://host/" must not become "http://host//...".
    while (address.ends_with('/')) address.pop_back();
    out = address;
}
}  // namespace

std::map<std::string, std::string, std::less<>> TrackingConfig::DefaultEventKeys() {
    std::map<std::string, std::string, std::less<>> keys;
    int number = 0;
    auto placeholder = [&number] {
        std::string digits = std::to_string(++number);
        // Pads the number to four digits: the first milestone gets "UnsetKey0001", and "demo",
        // after the 19 table rows, "UnsetKey0020". The subtraction is unsigned, so the number must
        // stay below 10000.
        return "UnsetKey" + std::string(4 - digits.size(), '0') + digits;
    };
    for (const Milestone& m : Milestones()) keys.emplace(std::string(m.flag), placeholder());
    keys.emplace(std::string(DemoEventName), placeholder());
    return keys;
}

const std::string& TrackingConfig::eventKey(std::string_view name) const {
    // The function returns a reference, so the empty result for an unknown name needs storage that
    // outlives the call.
    static const std::string none;
    auto it = eventKeys.find(name);
    return it == eventKeys.end() ? none : it->second;
}

void TrackingConfig::read(ConfigSection& section) {
    readAddress(section, "server", server);
    readAddress(section, "postback_server", postbackServer);
    readAddress(section, "address_echo", addressEcho, Address::Optional);
    std::map<std::string, std::string> keys;
    section.read("event_keys", keys);
    for (auto& [name, key] : keys) {
        if (name != DemoEventName && !FindMilestone(name))
            throw ConfigError(section.path() + ".event_keys." + Excerpt(name) + ": not a milestone name");
        eventKeys[name] = key;
    }
    section.read("interstitial_token", interstitialToken);
    section.read("demo_token", demoToken);
    section.read("test_token", testToken);
    section.finish();
}
