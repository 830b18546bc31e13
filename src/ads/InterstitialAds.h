#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

// The full-screen advert shown at a loss and at some wins.
class InterstitialAds : public Behaviour {
public:
    // The registered instance; the game manager reaches ShowAd through it.
    static Ref<InterstitialAds> instance;

    void ShowAd();
    void LoadAd();

    void onCreate() override;
};
