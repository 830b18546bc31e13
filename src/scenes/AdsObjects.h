#pragma once
#include <array>
#include <string>

#include "ads/AdsConfig.h"
#include "platform/base/Vec2.h"
#include "rules/Boosters.h"

class Engine;
class GameObject;

// Scene data for the adverts, for the scene being built. Both also hand the service its
// units and switches from the configuration.
//
// "_StartMenu": an "AdsInit" root that starts the service and survives scene changes.
// Added only when no surviving one exists, since each copy would start the service again.
void AddAdsInit(Engine& engine, const AdsConfig& config);

// Level scenes: an "InterstitialAds" root and each booster's refill advert root
// ("RewardedAds", "RewardedAdsFreeze"), and each booster's "+" button under `hudRoot` (a
// new canvas root when null) at its screen place (in the order of BoosterKinds, beside its
// count), that shows its advert. Also
// adds AdsInit as above, so a level started on its own still has a running service.
// `interstitialToken` is the campaign token of the once-only postback.
void AddLevelAdverts(Engine& engine, const AdsConfig& config, const std::string& interstitialToken,
                     GameObject* hudRoot, const std::array<Vec2, BoosterCount>& plusPlaces);
