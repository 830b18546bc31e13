/*
 * At creation it picks the game identifier for the platform, starts the advertising service with
 * itself as listener, and marks its object to outlive scene loads; the two callbacks only log how
 * the start went.
 */
#include "ads/AdsInit.h"

#include "platform/adservice/AdService.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"

void AdsInit::onCreate() {
    InitializeAds();
    engine().dontDestroyOnLoad(gameObject());
}

void AdsInit::InitializeAds() {
    _gameId = engine().application().runsOnIOS() ? _iOSGameId : _androidGameId;
    engine().service<AdService>().initialize(_gameId, _testMode, *this);
}

void AdsInit::onInitializationComplete() { Log::Info("Orvel Ads initialization complete."); }

void AdsInit::onInitializationFailed(AdError error, const std::string& message) {
    Log::Write("Orvel Ads Initialization Failed: " + std::string(AdErrorName(error)) + " - " + message);
}
