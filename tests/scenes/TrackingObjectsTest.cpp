#include <gtest/gtest.h>

#include "support/TrackingTestSupport.h"
#include "tracking/CustomAPI.h"
#include "tracking/CustomAPIEvents.h"
#include "tracking/CustomAPIEventsHit.h"
#include "scenes/TrackingObjects.h"
#include "content/GameContent.h"

// The game's scene list as the tracking objects see it: the client and trigger in the
// start screen and every level, the postback sender in the levels.
TEST(TrackingPlacement, AHeadlessRunReportsTheImpressionAtStartAndMilestonesAsPlayGoesOn) {
    LoopbackServer server;
    server.answer("/", 200, R"({"ip": "192.0.2.1"})");
    TrackingConfig config = ConfigFor(server);
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    engine.addScene("_StartMenu", [config](Engine& e) { AddTrackingClient(e, config); });
    engine.addScene("_LevelMenu", [](Engine&) {});
    engine.addScene("Main Menu", [](Engine&) {});
    for (int level = 1; level <= 3; ++level)
        engine.addScene("Level" + std::to_string(level), [config](Engine& e) {
            AddTrackingClient(e, config);
            AddPostbackSender(e, config);
        });

    engine.loadSceneNow("_StartMenu");
    CustomAPIEvents* client = CustomAPIEvents::myApi.get();
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(Settle(engine));
    EXPECT_EQ(server.requestsTo("/impression/saveImpression").size(), 1u);

    engine.loadScene("_LevelMenu");
    RunFrames(engine, 1);
    EXPECT_EQ(engine.findObjectsOfType<CustomAPIEventsHit>().size(), 0u);
    engine.loadScene("Level1");
    RunFrames(engine, 2);
    EXPECT_EQ(CustomAPIEvents::myApi.get(), client);
    EXPECT_EQ(engine.findObjectsOfType<CustomAPIEvents>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<CustomAPIEventsHit>().size(), 1u);
    ASSERT_NE(CustomAPI::instance.get(), nullptr);
    EXPECT_EQ(CustomAPI::instance->ipAdd, "192.0.2.1");

    while (!(engine.time().time() > 31.0f)) engine.runFrame(HeadlessFrame);
    ASSERT_TRUE(Settle(engine));
    EXPECT_EQ(server.requestsTo("/install/saveInstall").size(), 1u);
    EXPECT_EQ(server.requestsTo("/event/saveUserEvent").size(), 2u);  // level 1 and 30 seconds
    EXPECT_EQ(engine.settings().getInt("Level1Reached", 0), 1);
    EXPECT_EQ(engine.settings().getInt("30sec", 0), 1);
    EXPECT_EQ(server.requestsTo("/impression/saveImpression").size(), 1u);
}
