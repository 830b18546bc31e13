#pragma once
#include <string>

#include "support/AdsTestSupport.h"
#include "ads/AdsConfig.h"
#include "scenes/AdsObjects.h"
#include "ads/InterstitialAds.h"
#include "ads/RewardedAds.h"
#include "ads/RewardedAdsFreeze.h"
#include "platform/adservice/AdService.h"
#include "level/GameManager.h"
#include "support/GameDevices.h"

// A level-like scene with the level's adverts and, when asked, a bare game manager to
// receive the boosters. It sits at an odd place of the scene list, so the manager's win
// check (it sees no balls) never shows an interstitial of its own.
struct AdvertScene {
    static constexpr const char* Token = "TestToken0000016";
    static constexpr Vec2 BombPlus{60, 40};
    static constexpr Vec2 FreezePlus{390, 40};

    explicit AdvertScene(AdsConfig config = {}, bool withGameManager = true, bool onIOS = false)
        : config_(std::move(config)) {
        engine.application().setRunsOnIOS(onIOS);
        engine.addScene("Before", [](Engine&) {});
        engine.addScene("Level", [this, withGameManager](Engine& e) {
            if (withGameManager) e.createObject("GameManager").addComponent<GameManager>();
            AddLevelAdverts(e, config_, Token, nullptr, BombPlus, FreezePlus);
        });
        engine.loadSceneNow("Level");
    }

    AdService& ads() { return engine.service<AdService>(); }
    InterstitialAds& interstitial() { return *engine.findObjectOfType<InterstitialAds>(); }
    RewardedAds& bomb() { return *engine.findObjectOfType<RewardedAds>(); }
    RewardedAdsFreeze& freeze() { return *engine.findObjectOfType<RewardedAdsFreeze>(); }
    void frames(int n, double seconds = HeadlessFrame) { RunFrames(engine, n, seconds); }

    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    PointerFeed pointer{engine};
    LogCapture log;

private:
    AdsConfig config_;
};
