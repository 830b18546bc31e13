#pragma once
#include <string>

class ConfigSection;

// "ads": the advertising service's game identifiers, ad units and test switches.
struct AdsConfig {
    std::string androidGameId = "0000000";
    std::string iosGameId = "0000001";
    bool testMode = true;

    void read(ConfigSection& section);
};
