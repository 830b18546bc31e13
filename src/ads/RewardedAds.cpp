/*
 * Calls Bomb on the current GameManager, returning false without one.
 */
#include "ads/RewardedAds.h"

#include "level/GameManager.h"

bool RewardedAds::GrantReward() {
    if (!GameManager::instance) return false;
    GameManager::instance->Bomb();
    return true;
}
