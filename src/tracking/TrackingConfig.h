#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

class ConfigSection;

// "tracking": where the tracking client, the postback and the address lookup go, and
// the event keys and tokens they send. Defaults stay on this machine, and the keys and
// tokens are placeholders of the right length. None of these values is ever logged.
struct TrackingConfig {
    // Base addresses: scheme and host (and port), no path.
    std::string server = "http://127.0.0.1:9";
    std::string postbackServer = "http://127.0.0.1:9";
    // None by default: the public address is then not looked up at all.
    std::string addressEcho;
    // From each milestone's once-only flag name, and "demo", to its event key.
    std::map<std::string, std::string, std::less<>> eventKeys = DefaultEventKeys();
    std::string interstitialToken = "UnsetToken000016";
    std::string demoToken = "UnsetToken0014";
    std::string testToken = "UnsetTok9";

    static constexpr std::string_view DemoEventName = "demo";

    const std::string& eventKey(std::string_view name) const;
    // Throws ConfigError naming the key for unknown keys, wrong types, an event key
    // name that is no milestone, and an address that is not http or https (an empty
    // address_echo is none).
    void read(ConfigSection& section);

    static std::map<std::string, std::string, std::less<>> DefaultEventKeys();
};
