#pragma once
#include <string>

#include "support/AdsTestSupport.h"
#include "ads/AdsConfig.h"
#include "ads/AdsInit.h"
#include "ads/InterstitialAds.h"
#include "ads/RewardedAds.h"
#include "ads/RewardedAdsFreeze.h"
#include "platform/adservice/AdService.h"
#include "level/GameManager.h"
#include "support/GameDevices.h"
#include "support/FreshGameState.h"

// The level's adverts on their own, made straight from the advert behaviours (the service
// started with the configuration, "AdsInit", "InterstitialAds", "RewardedAds" whose first
// load is asked for in the first frame, "RewardedAdsFreeze") and, when asked, a bare game
// manager to receive the boosters. It sits at an odd place of the scene list, so the
// manager's win check (it sees no balls) never shows an interstitial of its own.
struct AdvertScene {
    static constexpr const char* Token = "TestToken0000016";

    explicit AdvertScene(AdsConfig config = {}, bool withGameManager = true, bool onIOS = false)
        : config_(std::move(config)) {
        engine.application().setRunsOnIOS(onIOS);
        engine.addScene("Before", [](Engine&) {});
        engine.addScene("Level", [this, withGameManager](Engine& e) {
            if (withGameManager) e.createObject("GameManager").addComponent<GameManager>();
            build(e);
        });
        engine.loadSceneNow("Level");
    }

    AdService& ads() { return engine.service<AdService>(); }
    InterstitialAds& interstitial() { return *engine.findObjectOfType<InterstitialAds>(); }
    RewardedAds& bomb() { return *engine.findObjectOfType<RewardedAds>(); }
    RewardedAdsFreeze& freeze() { return *engine.findObjectOfType<RewardedAdsFreeze>(); }
    void frames(int n, double seconds = HeadlessFrame) { RunFrames(engine, n, seconds); }

    FreshGameState fresh;
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    PointerFeed pointer{engine};
    LogCapture log;

private:
    void build(Engine& e) {
        e.service<AdService>().configure(config_.serviceSettings());
        auto& init = e.createObject("AdsInit").addComponent<AdsInit>();
        init._androidGameId = config_.androidGameId;
        init._iOSGameId = config_.iosGameId;
        init._testMode = config_.testMode;
        auto& interstitial = e.createObject("InterstitialAds").addComponent<InterstitialAds>();
        interstitial._androidAdUnitId = config_.interstitialAndroidUnit;
        interstitial._iOsAdUnitId = config_.interstitialIOSUnit;
        interstitial.campaignToken = Token;
        auto& bomb = rewarded<RewardedAds>(e, "RewardedAds");
        rewarded<RewardedAdsFreeze>(e, "RewardedAdsFreeze");
        e.invoke(bomb.gameObject(), 0.0f, [advert = bomb.gameObject().getRef(bomb)] {
            if (advert) advert->LoadAd();
        });
    }
    template <class Rewarded>
    Rewarded& rewarded(Engine& e, const char* name) {
        auto& advert = e.createObject(name).addComponent<Rewarded>();
        advert._androidAdUnitId = config_.rewardedAndroidUnit;
        advert._iOSAdUnitId = config_.rewardedIOSUnit;
        return advert;
    }

    AdsConfig config_;
};
