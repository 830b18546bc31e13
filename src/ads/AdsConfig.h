#pragma once
#include <string>

#include "platform/adservice/AdServiceSettings.h"

class ConfigSection;

// "ads": the advertising service's game identifiers and test mode, the ad unit names,
// and the service switches that make it fail or close adverts by itself (for trying
// every path, and for runs without a player).
struct AdsConfig {
    std::string androidGameId = "0000000";
    std::string iosGameId = "0000001";
    bool testMode = true;

    std::string interstitialAndroidUnit = "Interstitial_Android";
    std::string interstitialIOSUnit = "Interstitial_iOS";
    // Shared by the bomb and the freeze advert.
    std::string rewardedAndroidUnit = "Rewarded_Android";
    std::string rewardedIOSUnit = "Rewarded_iOS";

    AdServiceSwitches switches;

    // Throws ConfigError naming the key for unknown keys, wrong types, an empty
    // identifier or unit name, and a negative auto-close time.
    void read(ConfigSection& section);
    // What the service needs of this: its units and switches.
    AdServiceSettings serviceSettings() const;
};
