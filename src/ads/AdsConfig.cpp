/*
 * Fills the advert settings from one configuration section and builds from them what the service
 * needs. Tables pair each key with the member it fills, so a new name or flag needs a row and a
 * larger array size. The first bad value throws, and members read before it keep their new values.
 */
#include "ads/AdsConfig.h"

#include <array>

#include "platform/json/ConfigSection.h"

namespace {
void readName(ConfigSection& section, std::string_view key, std::string& out) {
    // The check looks at the member after the read, and the error gives the full key, such as
    // "ads.ios_game_id: must not be empty".
    section.read(key, out);
    if (out.empty()) throw ConfigError(section.path() + "." + std::string(key) + ": must not be empty");
}
}  // namespace

void AdsConfig::read(ConfigSection& section) {
    const std::array<std::pair<std::string_view, std::string*>, 6> names{{
        {"android_game_id", &androidGameId},
        {"ios_game_id", &iosGameId},
        {"interstitial_android_unit", &interstitialAndroidUnit},
        {"interstitial_ios_unit", &interstitialIOSUnit},
        {"rewarded_android_unit", &rewardedAndroidUnit},
        {"rewarded_ios_unit", &rewardedIOSUnit},
    }};
    for (auto& [key, value] : names) readName(section, key, *value);

    const std::array<std::pair<std::string_view, bool*>, 6> flags{{
        {"test_mode", &testMode},
        {"fail_initialize", &switches.failInitialize},
        {"fail_load", &switches.failLoad},
        {"fail_show", &switches.failShow},
        {"no_fill", &switches.noFill},
        {"auto_close_watch", &switches.autoCloseWatch},
    }};
    for (auto& [key, value] : flags) section.read(key, *value);

    // The service tells the two kinds apart by name alone.
    for (const std::string* rewarded : {&rewardedAndroidUnit, &rewardedIOSUnit})
        if (*rewarded == interstitialAndroidUnit || *rewarded == interstitialIOSUnit)
            throw ConfigError(section.path() + (rewarded == &rewardedAndroidUnit ? ".rewarded_android_unit" : ".rewarded_ios_unit") +
                              ": '" + *rewarded + "' is also an interstitial unit");

    section.read("auto_close_seconds", switches.autoCloseSeconds);
    if (switches.autoCloseSeconds < 0.0)
        throw ConfigError(section.path() + ".auto_close_seconds: expected 0 (off) or more seconds");
    // Comes last, once every key known here has been asked for.
    section.finish();
}

AdServiceSettings AdsConfig::serviceSettings() const {
    AdServiceSettings settings;
    // Units of both platforms are passed on, with no choice made here. The game identifiers and
    // testMode are left out, as the service takes such values in initialize.
    settings.interstitialUnits = {interstitialAndroidUnit, interstitialIOSUnit};
    settings.rewardedUnits = {rewardedAndroidUnit, rewardedIOSUnit};
    settings.switches = switches;
    return settings;
}
