#pragma once
#include <string>

#include "platform/adservice/AdListeners.h"
#include "platform/engine/Behaviour.h"

// Starts the advertising service when it is created, with the game identifier of the
// platform it runs on, and stays for the whole run. Every copy starts the service again.
class AdsInit : public Behaviour, public AdInitializationListener {
public:
    // Set by the scene.
    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = true;

    const std::string& gameId() const { return _gameId; }

    void onCreate() override;

    void onInitializationComplete() override;
    void onInitializationFailed(AdError error, const std::string& message) override;

private:
    void InitializeAds();

    std::string _gameId;
};
