/*
 * Loads the start menu twice in one headless engine and checks that one AdsInit is alive
 * afterwards and that its completion message was logged once, so coming back to the menu does not
 * initialise the adverts again.
 */
#include <gtest/gtest.h>

#include "ads/AdsInit.h"
#include "platform/engine/Engine.h"
#include "scenes/AdsObjects.h"
#include "support/AdsTestSupport.h"
#include "support/GameDevices.h"
#include "platform/engine/EngineDriver.h"

TEST(AdsInitPlacement, StartMenuAddsOnlyOneSurvivingCopy) {
    Engine engine(EngineOptions::Headless(), HeadlessGameDevices());
    engine.addScene("_StartMenu", [](Engine& e) { AddAdsInit(e, {}); });
    LogCapture log;
    engine.loadSceneNow("_StartMenu");
    EngineDriver::runFrame(engine, HeadlessFrame);
    engine.loadScene("_StartMenu");
    RunFrames(engine, 2);
    EXPECT_EQ(engine.findObjectsOfType<AdsInit>().size(), 1u);
    EXPECT_EQ(log.count("Orvel Ads initialization complete."), 1);
}
