#pragma once
#include "ads/RewardedAdsBase.h"

// The bomb advert: grants one bomb booster. It does not load when it starts; the level's
// advert wiring asks for its first load.
class RewardedAds : public RewardedAdsBase {
public:
    RewardedAds() : RewardedAdsBase(Booster::Bomb) {}
};
