/*
 * Checks the reading of AdsConfig from JSON: accepted values must reach the config and the service
 * settings derived from it, and refused ones must raise a ConfigError. Both tests go through Read,
 * whose section name "ads" is the prefix of each expected message.
 */
#include <gtest/gtest.h>

#include "ads/AdsConfig.h"
#include "platform/json/ConfigSection.h"

namespace {
AdsConfig Read(const char* json) {
    ConfigSection section(nlohmann::json::parse(json), "ads");
    AdsConfig config;
    config.read(section);
    return config;
}
}  // namespace

TEST(AdsConfigReading, EveryKeyReachesTheServiceSettings) {
    AdsConfig c = Read(R"({"android_game_id": "111", "ios_game_id": "222", "test_mode": false,
        "interstitial_android_unit": "IA", "interstitial_ios_unit": "II",
        "rewarded_android_unit": "RA", "rewarded_ios_unit": "RI",
        "fail_initialize": true, "fail_load": true, "fail_show": true, "no_fill": true,
        "auto_close_seconds": 2.5, "auto_close_watch": false})");
    EXPECT_EQ(c.androidGameId, "111");
    EXPECT_EQ(c.iosGameId, "222");
    EXPECT_FALSE(c.testMode);
    AdServiceSettings s = c.serviceSettings();
    // Four different names show which set each unit lands in: the Android and iOS units of one
    // kind share a set.
    EXPECT_EQ(s.interstitialUnits, (std::set<std::string, std::less<>>{"IA", "II"}));
    EXPECT_EQ(s.rewardedUnits, (std::set<std::string, std::less<>>{"RA", "RI"}));
    EXPECT_TRUE(s.switches.failInitialize && s.switches.failLoad && s.switches.failShow && s.switches.noFill);
    EXPECT_DOUBLE_EQ(s.switches.autoCloseSeconds, 2.5);
    EXPECT_FALSE(s.switches.autoCloseWatch);
}

TEST(AdsConfigReading, BadValuesAreRefusedNamingTheKey) {
    // The last case names no interstitial unit, so the clash it expects is with a default one.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"bogus": 1})", "ads.bogus: unknown key"},
        {R"({"test_mode": "yes"})", "ads.test_mode: expected true or false"},
        {R"({"android_game_id": 7})", "ads.android_game_id: expected text"},
        {R"({"rewarded_android_unit": ""})", "ads.rewarded_android_unit: must not be empty"},
        {R"({"auto_close_seconds": -1})", "ads.auto_close_seconds: expected 0 (off) or more seconds"},
        {R"({"rewarded_ios_unit": "Interstitial_Android"})",
         "ads.rewarded_ios_unit: 'Interstitial_Android' is also an interstitial unit"},
    };
    for (auto [json, message] : cases) {
        SCOPED_TRACE(json);
        try {
            Read(json);
            ADD_FAILURE() << "accepted";
        } catch (const ConfigError& e) {
            // The whole message is compared, so rewording an error means changing this table too.
            EXPECT_STREQ(e.what(), message);
        }
    }
}
