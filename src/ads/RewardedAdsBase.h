#pragma once
#include <string>

#include "platform/adservice/AdListeners.h"
#include "platform/engine/Behaviour.h"
#include "rules/Boosters.h"

// A rewarded advert that grants one booster of its kind each time it is watched to its
// end. After every show, watched, skipped or failed, it loads its unit again. The bomb and
// the freeze advert differ only in whether they load when they start and in their kind.
class RewardedAdsBase : public Behaviour, public AdLoadListener, public AdShowListener {
public:
    // Set by the scene. The iOS unit is kept for the scene data's sake: both platforms
    // use the Android unit.
    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _iOSAdUnitId = "Rewarded_iOS";

    void LoadAd();
    void ShowAd();
    const std::string& adUnitId() const { return _adUnitId; }

    void onCreate() override;

    void onAdLoaded(const std::string& unit) override;
    void onAdFailedToLoad(const std::string& unit, AdError error, const std::string& message) override;
    void onShowFailure(const std::string& unit, AdError error, const std::string& message) override;
    void onShowStart(const std::string& unit) override;
    void onShowClick(const std::string& unit) override;
    void onShowComplete(const std::string& unit, AdCompletion completion) override;

protected:
    explicit RewardedAdsBase(Booster kind) : booster_(kind) {}
    // Adds the booster through the running level's game manager; false when there is none.
    bool GrantReward();

private:
    void reload();

    std::string _adUnitId;
    Booster booster_;
};
