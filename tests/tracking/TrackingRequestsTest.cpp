#include <gtest/gtest.h>

#include "support/TrackingTestSupport.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/engine/Text.h"
#include "platform/net/UrlEncode.h"
#include "tracking/CustomAPIEvents.h"

namespace {
class TrackingClient : public ::testing::Test {
protected:
    // The builder holds its own copy of the config, so the scene can be loaded again later in a
    // test and makes an equal client each time.
    void start(const TrackingConfig& config) {
        engine.addScene("Start", [config](Engine& e) {
            e.createObject("Client").addComponent<CustomAPIEvents>().config = config;
            e.createObject("Label").addComponent<Text>();
        });
        engine.loadSceneNow("Start");
        client = CustomAPIEvents::myApi.get();
        ASSERT_NE(client, nullptr);
    }
    void start() { start(ConfigFor(server)); }
    // A key that was not stored reads as 0, so a zero here means either unset or cleared.
    int stored(const char* key) { return engine.settings().getInt(key, 0); }
    bool waitForStored(const char* key) {
        return RunUntil(engine, [&] { return stored(key) == 1; });
    }
    // Counts requests as they arrive, including those whose answer is being held back.
    bool waitForRequests(std::size_t count) {
        return RunUntil(engine, [&] { return server.requests().size() >= count; });
    }
    // Builds the part shared by all request kinds from the same device functions the client
    // reports from, so the expected text fits whatever machine runs the test.
    static std::string deviceQuery() {
        return "os=" + UrlEncode(DeviceInfo::OperatingSystem()) + "&device=" + UrlEncode(DeviceInfo::Model()) +
               "&google_aid=" + UrlEncode(DeviceInfo::UniqueIdentifier({}));
    }

    LoopbackServer server;
    Engine engine{EngineOptions::Headless(), HttpDevices()};
    CustomAPIEvents* client = nullptr;
};
}  // namespace

TEST_F(TrackingClient, EachRequestKindHasItsPathAndItsKeysInOrder) {
    start();
    client->InstallCount(5);
    client->ImpressionCount(8);
    client->DAUCount(-3);
    // Empties the ten parameters, which is why the first event below is expected with each of them
    // present but blank. A parameter without text is still sent as a key.
    client->PreparefornewEvents();
    client->HitEvents("Abc123Def456", 4);
    client->param1 = "Größe ✓";
    client->param5 = " ";
    client->param10 = "a&b=c";
    client->HitEvents("EventKey", 1);
    // The request is already built: changing the parameters now changes nothing.
    client->PreparefornewEvents();

    struct Expected {
        const char* path;
        std::string query;
    };
    // Non-ASCII text is encoded byte by byte in UTF-8: ö gives %C3%B6, ß gives %C3%9F and the
    // check mark gives %E2%9C%93. The negative application number is passed on as it stands.
    const Expected expected[] = {
        {"/install/saveInstall", "appId=5&" + deviceQuery()},
        {"/impression/saveImpression", "appId=8&" + deviceQuery()},
        {"/dailyActiveUsers/saveDAU", "appId=-3&" + deviceQuery()},
        {"/event/saveUserEvent", "eventKey=Abc123Def456&appId=4&param1=&param2=&param3=&param4=&param5=&param6=&"
                                 "param7=&param8=&param9=&param10=&" + deviceQuery()},
        {"/event/saveUserEvent", "eventKey=EventKey&appId=1&param1=Gr%C3%B6%C3%9Fe%20%E2%9C%93&param2=&param3=&"
                                 "param4=&param5=%20&param6=&param7=&param8=&param9=&param10=a%26b%3Dc&" +
                                     deviceQuery()},
    };
    ASSERT_TRUE(Settle(engine));
    std::vector<RecordedRequest> wanted;
    for (const Expected& e : expected) wanted.push_back({e.path, e.query, {}});
    // Both sides are sorted because the five requests may arrive in a different order from the
    // calls.
    EXPECT_EQ(Sorted(server.requests()), Sorted(wanted));
    for (auto& r : server.requests()) EXPECT_EQ(r.header("User-Agent"), "") << r.path;
}

// However slow the answer, each scene's ask finds the request already out: one impression
// and one daily-active request a run, and none once an answer came, until the quit.
TEST_F(TrackingClient, ImpressionAndDailyActivityGoOutOnceARunAndNotAfterAnAnswer) {
    server.hold();
    start();
    EXPECT_FALSE(client->appOpen());
    for (int scene = 0; scene < 5; ++scene) {
        client->ImpressionCount(8);
        client->DAUCount(8);
        RunFrames(engine, 10);
    }
    // The client may send them one after the other over one connection.
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_FALSE(client->appOpen());
    server.release();
    ASSERT_TRUE(waitForStored("ImpressionCounted"));
    EXPECT_TRUE(client->appOpen());
    EXPECT_TRUE(RunUntil(engine, [this] { return engine.service<HttpClient>().inFlight() == 0; }));
    EXPECT_EQ(server.requestsTo("/impression/saveImpression").size(), 1u);
    EXPECT_EQ(server.requestsTo("/dailyActiveUsers/saveDAU").size(), 1u);

    client->ImpressionCount(8);
    client->CountImpression(8);
    client->DAUCount(8);
    client->InstallCount(1);
    ASSERT_TRUE(waitForStored("FirstTimeOpen"));
    EXPECT_EQ(server.requestsTo("/impression/saveImpression").size(), 1u);
    EXPECT_EQ(server.requestsTo("/dailyActiveUsers/saveDAU").size(), 1u);

    engine.quit();
    EXPECT_FALSE(client->appOpen());
    EXPECT_EQ(stored("ImpressionCounted"), 0);
}

TEST_F(TrackingClient, ALaunchAfterOneWithoutAnOrderlyQuitCountsNothing) {
    // This is what a launch finds when the one before ended without quit: the flag still stands,
    // and the client starts as already open. Only the install gets through.
    engine.settings().setInt("ImpressionCounted", 1);
    start();
    EXPECT_TRUE(client->appOpen());
    client->ImpressionCount(8);
    client->CountImpression(8);
    client->DAUCount(8);
    client->InstallCount(7);
    ASSERT_TRUE(waitForStored("FirstTimeOpen"));
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/install/saveInstall");
}

TEST_F(TrackingClient, ALaterCopyRemovesItselfAndLeavesTheRegisteredOneAlone) {
    start();
    client->ImpressionCount(8);
    ASSERT_TRUE(waitForStored("ImpressionCounted"));
    // The stored flag is cleared to tell the two clients apart. The registered one still holds
    // true in memory, whereas a copy that took its place would start from the stored 0.
    engine.settings().setInt("ImpressionCounted", 0);
    engine.loadScene("Start");
    RunFrames(engine, 2);
    EXPECT_EQ(CustomAPIEvents::myApi.get(), client);
    EXPECT_TRUE(client->appOpen());
    EXPECT_EQ(engine.findObjectsOfType<CustomAPIEvents>().size(), 1u);
}

TEST_F(TrackingClient, FailedRequestsStillWriteTheirFlagsAndShowWhatCameBack) {
    server.answer("/event/saveUserEvent", 500, "server trouble");
    start();
    client->respText = engine.findByName("Label")->getRef<Text>();
    client->HitEvents("Abc123Def456", 4);
    ASSERT_TRUE(waitForStored("ApiAlreadyHit"));
    EXPECT_EQ(client->respText->text, "server trouble");

    // A default config points at local addresses instead of the test server. The request then ends
    // without an answer, and the label must be emptied rather than keep the text of the failure
    // before.
    TrackingConfig nobodyListens;
    client->config = nobodyListens;
    client->InstallCount(5);
    ASSERT_TRUE(waitForStored("FirstTimeOpen"));
    EXPECT_EQ(client->respText->text, "");
    // Daily activity writes the same flag as an impression, even when its request fails.
    client->DAUCount(8);
    ASSERT_TRUE(waitForStored("ImpressionCounted"));
    EXPECT_TRUE(client->appOpen());
}

TEST_F(TrackingClient, AServerThatNeverAnswersDoesNotHoldTheFrames) {
    server.hold();
    start();
    client->InstallCount(5);
    // Makes sure the request has reached the server before the frames are counted, so the 120
    // frames really run while an answer is outstanding.
    ASSERT_TRUE(waitForRequests(1));
    RunFrames(engine, 120);
    EXPECT_EQ(stored("FirstTimeOpen"), 0);
    server.release();
    EXPECT_TRUE(waitForStored("FirstTimeOpen"));
}
