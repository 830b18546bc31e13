#pragma once
#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"

// The full-screen advert a level shows at a loss and at some wins, as the game manager
// sees it; the adverts' InterstitialAds is the one kind. The first live one registers
// itself in `instance` as it is created; later ones stay unregistered.
class Interstitial : public Behaviour {
public:
    static Ref<Interstitial> instance;

    virtual void ShowAd() = 0;
};
