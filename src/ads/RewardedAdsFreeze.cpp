/*
 * Asks for the advert's first load when the object starts.
 */
#include "ads/RewardedAdsFreeze.h"

void RewardedAdsFreeze::onStart() { LoadAd(); }
