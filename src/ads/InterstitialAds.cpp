#include "ads/InterstitialAds.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

Ref<InterstitialAds> InterstitialAds::instance;

void InterstitialAds::onCreate() {
    if (!instance) instance = gameObject().getRef<InterstitialAds>();
}

void InterstitialAds::ShowAd() { Log::Write("Showing Ad: Interstitial_Android"); }

void InterstitialAds::LoadAd() { Log::Write("Loading Ad: Interstitial_Android"); }
