#pragma once
#include <functional>
#include <set>
#include <string>

// Switches that make the built-in advertising service fail or close adverts by itself,
// so every path of a game can be tried.
struct AdServiceSwitches {
    bool failInitialize = false;
    bool failLoad = false;
    bool failShow = false;
    // Loads find no advert to fill the unit.
    bool noFill = false;
    // Above 0, an advert on screen closes itself after this many seconds of real time
    // (for runs without a player); at 0 it waits for the close control.
    double autoCloseSeconds = 0.0;
    // Whether a rewarded advert closed that way counts as watched or as skipped.
    bool autoCloseWatch = true;
};

// How the built-in advertising service behaves: the ad units it knows, and its switches.
struct AdServiceSettings {
    // Units the service can fill, by kind: a rewarded advert counts as watched only when
    // it ran to its end; an interstitial can be closed once its short wait is over.
    std::set<std::string, std::less<>> interstitialUnits;
    std::set<std::string, std::less<>> rewardedUnits;

    AdServiceSwitches switches;
};
