#include <gtest/gtest.h>

#include <tuple>

#include "AdvertScene.h"
#include "ads/AdsInit.h"
#include "support/GameDevices.h"
#include "platform/engine/EngineDriver.h"

namespace {
struct Postbacks {
    std::vector<std::tuple<int, int, std::string>> sent;
    void attach(InterstitialAds& ads) {
        ads.sendPostback = [this](int offer, int affiliate, const std::string& token) {
            sent.emplace_back(offer, affiliate, token);
        };
    }
};
}  // namespace

TEST(AdsPlatformChoice, IdentifierAndUnitsFollowThePlatform) {
    struct Case {
        bool onIOS;
        const char* gameId;
        const char* interstitialUnit;
    };
    for (const Case& c : {Case{false, "0000000", "Interstitial_Android"}, Case{true, "0000001", "Interstitial_iOS"}}) {
        SCOPED_TRACE(c.onIOS ? "iOS" : "Android");
        AdvertScene scene({}, true, c.onIOS);
        EXPECT_EQ(scene.engine.findObjectOfType<AdsInit>()->gameId(), c.gameId);
        EXPECT_EQ(scene.interstitial().adUnitId(), c.interstitialUnit);
        // Rewarded adverts use the Android unit everywhere.
        EXPECT_EQ(scene.bomb().adUnitId(), "Rewarded_Android");
        EXPECT_EQ(scene.freeze().adUnitId(), "Rewarded_Android");
    }
}

TEST(AdsLogLines, EachOutcomeWritesItsLine) {
    struct Case {
        const char* name;
        void (*tweak)(AdsConfig&);
        std::vector<const char*> lines;
    };
    const std::vector<Case> cases{
        {"all well", [](AdsConfig&) {},
         {"Orvel Ads initialization complete.", "Loading Ad: Interstitial_Android", "Loading Ad: Rewarded_Android",
          "Ad Loaded: Rewarded_Android", "Showing Ad: Interstitial_Android"}},
        {"initialisation fails", [](AdsConfig& c) { c.switches.failInitialize = true; },
         {"Orvel Ads Initialization Failed: INTERNAL_ERROR - initialization is set to fail",
          "Error loading Ad Unit: Interstitial_Android - NOT_INITIALIZED - the service is not initialized",
          "Error loading Ad Unit Rewarded_Android: NOT_INITIALIZED - the service is not initialized",
          "Error showing Ad Unit Interstitial_Android: NOT_INITIALIZED - the service is not initialized"}},
        {"no fill", [](AdsConfig& c) { c.switches.noFill = true; },
         {"Error loading Ad Unit: Interstitial_Android - NO_FILL - no advert is available for this unit",
          "Error loading Ad Unit Rewarded_Android: NO_FILL - no advert is available for this unit",
          "Error showing Ad Unit Interstitial_Android: NOT_READY - no advert has been loaded for this unit"}},
        {"show fails", [](AdsConfig& c) { c.switches.failShow = true; },
         {"Error showing Ad Unit Interstitial_Android: INTERNAL_ERROR - showing is set to fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsConfig config;
        c.tweak(config);
        AdvertScene scene(config);
        scene.frames(2);
        scene.interstitial().ShowAd();
        scene.frames(2);
        for (const char* line : c.lines) EXPECT_TRUE(scene.log.has(line)) << line;
    }
}

TEST(InterstitialPostback, FirstStartSendsOnePostbackForTheDeviceLifetime) {
    AdvertScene scene;
    Postbacks postbacks;
    postbacks.attach(scene.interstitial());
    scene.frames(2);

    scene.interstitial().ShowAd();
    scene.frames(1);
    ASSERT_TRUE(scene.ads().showing());
    ASSERT_EQ(postbacks.sent.size(), 1u);
    EXPECT_EQ(postbacks.sent[0], std::make_tuple(494, 316, std::string(AdvertScene::Token)));
    EXPECT_EQ(scene.engine.settings().getInt("Beaconized"), 1);

    // Its completion, and every later interstitial, send nothing more.
    scene.frames(6, 1.0);
    scene.pointer.tap({405, 755});
    scene.frames(1);
    ASSERT_FALSE(scene.ads().showing());
    scene.interstitial().ShowAd();
    scene.frames(1);
    ASSERT_TRUE(scene.ads().showing());
    EXPECT_EQ(postbacks.sent.size(), 1u);
}

TEST(InterstitialPostback, ShowFailedBeforeAnyStartSendsNone) {
    AdsConfig config;
    config.switches.failShow = true;
    AdvertScene scene(config);
    Postbacks postbacks;
    postbacks.attach(scene.interstitial());
    scene.frames(2);
    scene.interstitial().ShowAd();
    scene.frames(2);
    EXPECT_EQ(scene.log.countStartingWith("Error showing Ad Unit Interstitial_Android: "), 1);
    EXPECT_TRUE(postbacks.sent.empty());
    EXPECT_FALSE(scene.engine.settings().hasKey("Beaconized"));
}

TEST(InterstitialPostback, StoredFlagFromAnEarlierRunStopsIt) {
    AdvertScene scene;
    scene.engine.settings().setInt("Beaconized", 1);
    Postbacks postbacks;
    postbacks.attach(scene.interstitial());
    scene.frames(2);
    scene.interstitial().ShowAd();
    scene.frames(2);
    ASSERT_TRUE(scene.ads().showing());
    EXPECT_TRUE(postbacks.sent.empty());
}

TEST(InterstitialAdsLoading, ReloadsAfterEachShowSoTheNextOneHasAnAdvert) {
    AdvertScene scene;
    scene.frames(2);
    EXPECT_TRUE(scene.ads().loaded("Interstitial_Android"));
    scene.interstitial().ShowAd();
    scene.frames(2);
    EXPECT_TRUE(scene.ads().showing());
    EXPECT_TRUE(scene.ads().loaded("Interstitial_Android"));
    EXPECT_EQ(scene.log.count("Loading Ad: Interstitial_Android"), 2);
}

TEST(InterstitialAdsRegistration, FirstLiveInstanceKeepsIt) {
    AdvertScene scene;
    InterstitialAds* first = &scene.interstitial();
    GameObject& second = scene.engine.createObject("Second");
    auto& newcomer = second.addComponent<InterstitialAds>();
    newcomer.onCreate();
    EXPECT_EQ(InterstitialAds::instance.get(), first);

    scene.engine.loadScene("Level");
    scene.frames(1);
    EXPECT_EQ(InterstitialAds::instance.get(), &scene.interstitial());
    EXPECT_NE(InterstitialAds::instance.get(), nullptr);
}
