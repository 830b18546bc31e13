#include "ads/RewardedAdsBase.h"

#include "platform/adservice/AdService.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "level/GameManager.h"

void RewardedAdsBase::onCreate() { _adUnitId = _androidAdUnitId; }

bool RewardedAdsBase::GrantReward() {
    if (!GameManager::instance) return false;
    GameManager::Grant(booster_);
    return true;
}

void RewardedAdsBase::LoadAd() {
    Log::Info("Loading Ad: " + _adUnitId);
    engine().service<AdService>().load(_adUnitId, *this);
}

void RewardedAdsBase::ShowAd() { engine().service<AdService>().show(_adUnitId, *this); }

void RewardedAdsBase::onAdLoaded(const std::string& unit) { Log::Info("Ad Loaded: " + unit); }

void RewardedAdsBase::onAdFailedToLoad(const std::string& unit, AdError error, const std::string& message) {
    Log::Write("Error loading Ad Unit " + unit + ": " + std::string(AdErrorName(error)) + " - " + message);
}

void RewardedAdsBase::onShowFailure(const std::string& unit, AdError error, const std::string& message) {
    Log::Write("Error showing Ad Unit " + unit + ": " + std::string(AdErrorName(error)) + " - " + message);
    reload();
}

// A show uses up the loaded advert whatever became of it: load the next at once, so the
// "+" that asked for it works again as soon as that load completes.
void RewardedAdsBase::reload() { engine().service<AdService>().load(_adUnitId, *this); }

void RewardedAdsBase::onShowStart(const std::string&) {}

void RewardedAdsBase::onShowClick(const std::string&) {}

// Only this object's own unit, watched to the end, pays; the name must match exactly.
void RewardedAdsBase::onShowComplete(const std::string& unit, AdCompletion completion) {
    if (unit == _adUnitId && completion == AdCompletion::COMPLETED) {
        Log::Info("Orvel Ads Rewarded Ad Completed");
        GrantReward();
    }
    reload();
}
