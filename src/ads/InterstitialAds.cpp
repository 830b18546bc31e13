/*
 * Loads and shows one full-screen ad unit and sends a single postback. onCreate fixes the unit,
 * onStart loads it, and ShowAd asks for a show and sets reloadDue_, which the next onFrame turns
 * into a new load. A show's start and its completion both lead to SendPostbackOnce, where a stored
 * setting lets only the first through.
 */
#include "ads/InterstitialAds.h"

#include "platform/adservice/AdService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"
#include "tracking/CustomAPI.h"
#include "tracking/TrackingKeys.h"

// The default sender looks up CustomAPI at each send, so the API may register after this object is
// built.
InterstitialAds::InterstitialAds()
    : sendPostback([](int offer, int affiliate, const std::string& token) {
          if (auto* api = CustomAPI::instance.get()) api->Request(offer, affiliate, token);
      }) {}

void InterstitialAds::onCreate() {
    // A later copy leaves instance alone while it still refers to an earlier one.
    if (!instance) instance = gameObject().getRef<InterstitialAds>();
    _adUnitId = engine().application().runsOnIOS() ? _iOsAdUnitId : _androidAdUnitId;
}

void InterstitialAds::onStart() { LoadAd(); }

void InterstitialAds::onFrame() {
    if (!reloadDue_) return;
    reloadDue_ = false;
    LoadAd();
}

void InterstitialAds::LoadAd() {
    Log::Info("Loading Ad: " + _adUnitId);
    engine().service<AdService>().load(_adUnitId, *this);
}

void InterstitialAds::ShowAd() {
    Log::Info("Showing Ad: " + _adUnitId);
    engine().service<AdService>().show(_adUnitId, *this);
    // The reload waits for onFrame and happens however the show turns out.
    reloadDue_ = true;
}

void InterstitialAds::onAdLoaded(const std::string&) {}

void InterstitialAds::onAdFailedToLoad(const std::string& unit, AdError error, const std::string& message) {
    Log::Write("Error loading Ad Unit: " + unit + " - " + std::string(AdErrorName(error)) + " - " + message);
}

void InterstitialAds::onShowFailure(const std::string& unit, AdError error, const std::string& message) {
    Log::Write("Error showing Ad Unit " + unit + ": " + std::string(AdErrorName(error)) + " - " + message);
}

void InterstitialAds::onShowStart(const std::string&) { SendPostbackOnce(); }

void InterstitialAds::onShowClick(const std::string&) {}

void InterstitialAds::onShowComplete(const std::string&, AdCompletion) { SendPostbackOnce(); }

// The flag is stored before sending, so a postback lost on the way is never repeated.
void InterstitialAds::SendPostbackOnce() {
    Settings& settings = engine().settings();
    if (settings.getInt(TrackingKeys::Beaconized, 0) == 1) return;
    settings.setInt(TrackingKeys::Beaconized, 1);
    if (sendPostback) sendPostback(PostbackOffer, PostbackAffiliate, campaignToken);
}
