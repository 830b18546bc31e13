/*
 * Registers five scenes that each add a tracking client and a postback sender, then checks that
 * the first pair carries on through three scene loads. Requests counted by a loopback server and
 * values in the engine's settings show what was sent and remembered. The checks follow the order
 * of play: start menu, level select, then a level.
 */
#include <gtest/gtest.h>

#include "support/TrackingTestSupport.h"
#include "tracking/CustomAPI.h"
#include "tracking/CustomAPIEvents.h"
#include "tracking/CustomAPIEventsHit.h"
#include "scenes/TrackingObjects.h"
#include "support/GameDevices.h"
#include "platform/engine/EngineDriver.h"

// The game's scene list as the tracking objects see it: the client, the trigger and the
// postback sender in every scene.
TEST(TrackingPlacement, AHeadlessRunLooksUpOnceAndCountsPlayTimeOnEveryScreen) {
    LoopbackServer server;
    server.answer("/", 200, R"({"ip": "192.0.2.1"})");
    TrackingConfig config = ConfigFor(server);
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    for (const char* scene : {"_StartMenu", "_LevelMenu", "Main Menu", "Level1", "Level2"})
        engine.addScene(scene, [config](Engine& e) {
            AddTrackingClient(e, config);
            AddPostbackSender(e, config);
        });

    engine.loadSceneNow("_StartMenu");
    CustomAPIEvents* client = CustomAPIEvents::myApi.get();
    CustomAPI* sender = CustomAPI::instance.get();
    ASSERT_NE(client, nullptr);
    ASSERT_NE(sender, nullptr);
    ASSERT_TRUE(Settle(engine));
    EXPECT_EQ(server.requestsTo("/impression/saveImpression").size(), 1u);
    EXPECT_EQ(sender->ipAdd, "192.0.2.1");

    // A player lingering on the level select reaches the play-time milestones there.
    engine.loadScene("_LevelMenu");
    while (!(engine.time().time() > 31.0f)) EngineDriver::runFrame(engine, HeadlessFrame);
    // The loop ends on the first frame whose clock is past 31 seconds; one more frame runs before
    // the setting is read.
    RunFrames(engine, 1);
    EXPECT_EQ(engine.settings().getInt("30sec", 0), 1);
    engine.loadScene("Level1");
    RunFrames(engine, 2);
    // Comparing pointers catches a client replaced by a later scene's own, which a count of one
    // would miss.
    EXPECT_EQ(CustomAPIEvents::myApi.get(), client);
    EXPECT_EQ(CustomAPI::instance.get(), sender);
    EXPECT_EQ(engine.findObjectsOfType<CustomAPIEvents>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<CustomAPI>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<CustomAPIEventsHit>().size(), 1u);

    ASSERT_TRUE(Settle(engine));
    // Counts cover the whole run, so the two later scenes must have added no lookup.
    EXPECT_EQ(server.requestsTo("/").size(), 1u);
    EXPECT_EQ(server.requestsTo("/install/saveInstall").size(), 1u);
    EXPECT_EQ(server.requestsTo("/event/saveUserEvent").size(), 2u);  // 30 seconds and level 1
    EXPECT_EQ(engine.settings().getInt("Level1Reached", 0), 1);
    EXPECT_EQ(server.requestsTo("/impression/saveImpression").size(), 1u);
}
