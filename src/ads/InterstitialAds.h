#pragma once
#include <functional>
#include <string>

#include "common/Interstitial.h"
#include "platform/adservice/AdListeners.h"

// The full-screen advert shown at a loss and at some wins. The first one that starts or
// completes on a device sends the attribution postback, once in the device's lifetime.
//
// It loads its unit when it starts and again in the frame after each ShowAd, so the next
// show has an advert ready.
class InterstitialAds : public Interstitial, public AdLoadListener, public AdShowListener {
public:
    static constexpr int PostbackOffer = 494;
    static constexpr int PostbackAffiliate = 316;

    // Set by the scene.
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";
    // The campaign token of the postback; never logged.
    std::string campaignToken;
    // Sends the postback; by default through the registered CustomAPI (skipped when there
    // is none). Tests put their own here.
    std::function<void(int offer, int affiliate, const std::string& token)> sendPostback;

    InterstitialAds();

    void LoadAd();
    void ShowAd() override;
    const std::string& adUnitId() const { return _adUnitId; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void onAdLoaded(const std::string& unit) override;
    void onAdFailedToLoad(const std::string& unit, AdError error, const std::string& message) override;
    void onShowFailure(const std::string& unit, AdError error, const std::string& message) override;
    void onShowStart(const std::string& unit) override;
    void onShowClick(const std::string& unit) override;
    void onShowComplete(const std::string& unit, AdCompletion completion) override;

private:
    void SendPostbackOnce();

    std::string _adUnitId;
    bool reloadDue_ = false;
};
