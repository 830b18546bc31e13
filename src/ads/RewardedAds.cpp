/*
 * Turns a watched advert into one Bomb() call on the current GameManager.
 */
#include "ads/RewardedAds.h"

#include "play/GameManager.h"

bool RewardedAds::GrantReward() {
    if (!GameManager::instance) return false;
    GameManager::instance->Bomb();
    return true;
}
