#pragma once
#include "ads/RewardedAdsBase.h"

// The freeze advert: loads its unit when it starts and grants one freeze booster.
class RewardedAdsFreeze : public RewardedAdsBase {
public:
    RewardedAdsFreeze() : RewardedAdsBase(Booster::Freeze) {}

    void onStart() override;
};
