#include "ads/RewardedAdsFreeze.h"

#include "level/GameManager.h"

void RewardedAdsFreeze::onStart() { LoadAd(); }

bool RewardedAdsFreeze::GrantReward() {
    if (!GameManager::instance) return false;
    GameManager::instance->Freeze();
    return true;
}
