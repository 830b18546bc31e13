#include "ads/AdsConfig.h"

#include "platform/ConfigSection.h"

void AdsConfig::read(ConfigSection& section) {
    section.read("android_game_id", androidGameId);
    section.read("ios_game_id", iosGameId);
    section.read("test_mode", testMode);
    section.finish();
}
