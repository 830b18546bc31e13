#pragma once
#include <string>

#include "ads/AdsConfig.h"
#include "platform/base/Vec2.h"

class Engine;
class GameObject;

// Scene data for the adverts, for the scene being built. Both also hand the service its
// units and switches from the configuration.
//
// "_StartMenu": an "AdsInit" root that starts the service and survives scene changes.
// Added only when no surviving one exists, since each copy would start the service again.
void AddAdsInit(Engine& engine, const AdsConfig& config);

// Level scenes: "InterstitialAds", "RewardedAds" and "RewardedAdsFreeze" roots, and two
// "+" buttons under `hudRoot` (a new canvas root when null) at the given screen places,
// beside the bomb and the freeze count, that show the bomb and the freeze advert. Also
// adds AdsInit as above, so a level started on its own still has a running service.
// `interstitialToken` is the campaign token of the once-only postback.
void AddLevelAdverts(Engine& engine, const AdsConfig& config, const std::string& interstitialToken,
                     GameObject* hudRoot, Vec2 bombPlusPlace, Vec2 freezePlusPlace);
