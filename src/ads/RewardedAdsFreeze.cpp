/*
 * Loads its advert at start and turns a full watch into one Freeze() call.
 */
#include "ads/RewardedAdsFreeze.h"

#include "play/GameManager.h"

void RewardedAdsFreeze::onStart() { LoadAd(); }

bool RewardedAdsFreeze::GrantReward() {
    if (!GameManager::instance) return false;
    GameManager::instance->Freeze();
    return true;
}
