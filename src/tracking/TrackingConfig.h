#pragma once
#include <map>
#include <string>

class ConfigSection;

// "tracking": where the tracking client, the postback and the address lookup go, and
// the event keys and tokens they send. Defaults stay on this machine.
struct TrackingConfig {
    std::string server = "http://127.0.0.1:9";

    void read(ConfigSection& section);
};
