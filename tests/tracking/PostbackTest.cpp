#include <chrono>

#include <gtest/gtest.h>

#include "support/TrackingTestSupport.h"
#include "platform/device/DeviceInfo.h"
#include "platform/base/Log.h"
#include "platform/engine/Text.h"
#include "platform/net/UrlEncode.h"
#include "tracking/CustomAPI.h"
#include "tracking/CustomAPIEvents.h"
#include "tracking/DataHolder.h"
#include "tracking/DemoAPIEvent.h"
#include "TrackingObjectsFixture.h"
#include "support/LogCapture.h"

namespace {
constexpr const char* Postback = "/track/attributionPostback";

class AttributionPostback : public ::testing::Test {
protected:
    // A scene with `senders` postback senders (and a label), started at once; `settle`
    // waits for the address lookup.
    void start(int senders = 1, bool settle = true) {
        // The scene builder gets its own copy, frozen here. A test that needs another address or
        // token must therefore change config before it calls start; a later change does not reach
        // the sender.
        TrackingConfig wired = config;
        engine.addScene("Level", [wired, senders](Engine& e) {
            for (int i = 0; i < senders; ++i) AddSender(e, wired);
            e.createObject("Label").addComponent<Text>();
        });
        engine.loadSceneNow("Level");
        // The scene's object owns the sender; this is a plain pointer, good only while that object
        // stays registered. A failed ASSERT below leaves this helper alone, and the calling test
        // runs on.
        sender = CustomAPI::instance.get();
        ASSERT_NE(sender, nullptr);
        if (settle) {
            ASSERT_TRUE(Settle(engine));
        }
    }
    // Waits until the engine has settled, so the request has reached the server, then expects
    // exactly one postback since the server began. It fits a test that calls Request once. With
    // none recorded it returns an empty record, so back() is not called on an empty vector and the
    // test's own checks still report.
    RecordedRequest sentPostback() {
        EXPECT_TRUE(Settle(engine));
        auto seen = server.requestsTo(Postback);
        EXPECT_EQ(seen.size(), 1u);
        return seen.empty() ? RecordedRequest{} : seen.back();
    }

    // The order of these members matters: config is built from the server's address, and the
    // engine, declared after the server, is destroyed before it.
    LoopbackServer server;
    TrackingConfig config = ConfigFor(server);
    Engine engine{EngineOptions::Headless(), HttpDevices()};
    CustomAPI* sender = nullptr;
};
}  // namespace

TEST_F(AttributionPostback, CarriesTwelveKeysInOrderTheLookedUpAddressAndTheUserAgent) {
    server.answer("/", 200, R"({"ip": "203.0.113.7", "country": "NL"})");
    server.answer(Postback, 200, "tracked");
    start();
    // The address lookup asks the echo service for its root path, and the fixture's config points
    // that service at the same server as the postbacks. The path alone tells the two kinds of
    // request apart.
    auto lookups = server.requestsTo("/");
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].query, "format=json");
    EXPECT_EQ(sender->ipAdd, "203.0.113.7");

    // The label must be wired before the request is answered, because the body of the answer is
    // written to it: "tracked" is expected there below.
    sender->respText = engine.findByName("Label")->getRef<Text>();
    sender->Request(494, 316, "Tök en&=");
    RecordedRequest postback = sentPostback();
    // The token shows the encoding: ö is two bytes in UTF-8 and becomes %C3%B6, the blank becomes
    // %20 rather than a plus, and & and = become %26 and %3D, so the token cannot split into
    // further keys. The userAgent key stays empty, since the agent text travels in the header.
    EXPECT_EQ(postback.query, "offerId=494&affid=316&token=T%C3%B6k%20en%26%3D&gaid=" +
                                  UrlEncode(DeviceInfo::UniqueIdentifier({})) +
                                  "&userAgent=&s1=&s2=&s3=&s4=&s5=&isApk=true&ip=203.0.113.7");
    const std::vector<std::string> keys{"offerId", "affid", "token", "gaid", "userAgent", "s1",
                                        "s2",      "s3",    "s4",    "s5",   "isApk",     "ip"};
    EXPECT_EQ(QueryKeys(postback.query), keys);
    EXPECT_EQ(postback.header("User-Agent"),
              "Mozilla/5.0(Linux; " + DeviceInfo::OperatingSystem() + "; " + DeviceInfo::Model() +
                  "; wv) AppleWebKit / 537.36(KHTML, like Gecko) Version / 4.0 Chrome / 95.0.4638.74 Mobile Safari/ 537.36");
    EXPECT_EQ(engine.settings().getInt("ApiAlreadyHit", 0), 1);
    EXPECT_EQ(sender->respText->text, "tracked");
}

TEST_F(AttributionPostback, AFailedLookupLeavesTheAddressEmptyAndTheSenderRegistered) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool serverDown;
    };
    const Case cases[] = {
        {"no server", 200, "", true},
        {"error status", 503, R"({"ip": "203.0.113.7"})", false},
        {"not JSON", 200, "<html>203.0.113.7</html>", false},
        {"no ip member", 200, R"({"address": "203.0.113.7"})", false},
        {"ip not text", 200, R"({"ip": 7})", false},
        {"ip a host name", 200, R"({"ip": "echo.example"})", false},
        {"ip with more", 200, R"({"ip": "203.0.113.7&s1=x"})", false},
    };
    for (const Case& c : cases) {
        LoopbackServer echo;
        echo.answer("/", c.status, c.body);
        TrackingConfig wired = config;
        wired.addressEcho = c.serverDown ? "http://127.0.0.1:9" : echo.base();
        wired.postbackServer = echo.base();
        wired.interstitialToken = "SecretToken00016";
        Engine device{EngineOptions::Headless(), HttpDevices()};
        device.addScene("Level", [wired](Engine& e) { AddSender(e, wired); });
        LogCapture log;
        device.loadSceneNow("Level");
        ASSERT_TRUE(Settle(device)) << c.name;
        log.stop();
        const std::vector<std::string>& lines = log.lines;

        CustomAPI* registered = CustomAPI::instance.get();
        ASSERT_NE(registered, nullptr) << c.name;
        EXPECT_EQ(registered->ipAdd, "") << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_TRUE(lines[0].starts_with("Address lookup failed: ")) << lines[0];
        EXPECT_EQ(lines[0].find(echo.base()), std::string::npos) << lines[0];

        registered->Request(494, 316, "");
        ASSERT_TRUE(Settle(device)) << c.name;
        auto postbacks = echo.requestsTo(Postback);
        ASSERT_EQ(postbacks.size(), 1u) << c.name;
        EXPECT_TRUE(postbacks[0].query.starts_with("offerId=494&affid=316&token=&gaid=")) << c.name;
        EXPECT_TRUE(postbacks[0].query.ends_with("&isApk=true&ip=")) << c.name;
    }
}

TEST_F(AttributionPostback, TheFirstSenderLooksUpOncePerRunAndStaysRegistered) {
    server.answer("/", 200, R"({"ip": "198.51.100.2"})");
    // Two senders start in the first scene and a third arrives with the next. One object and one
    // lookup must remain of the three, and the pointer taken in start must still be the registered
    // one.
    start(2);
    engine.addScene("Next", [wired = config](Engine& e) { AddSender(e, wired); });
    engine.loadScene("Next");
    RunFrames(engine, 2);
    ASSERT_TRUE(Settle(engine));
    EXPECT_EQ(CustomAPI::instance.get(), sender);
    EXPECT_EQ(engine.findObjectsOfType<CustomAPI>().size(), 1u);
    EXPECT_EQ(server.requestsTo("/").size(), 1u);
    EXPECT_EQ(sender->ipAdd, "198.51.100.2");
}

TEST_F(AttributionPostback, ADeviceThatSentItsPostbackLooksNothingUp) {
    // Has to be stored before start, since the sender decides about its lookup once the scene is
    // loaded.
    engine.settings().setInt("Beaconized", 1);
    start();
    RunFrames(engine, 10);
    EXPECT_TRUE(server.requestsTo("/").empty());
}

// The built-in defaults name no address service: a normal start asks nothing and logs
// nothing, and the postback goes out at once without an address.
TEST_F(AttributionPostback, WithNoAddressServiceNothingIsLookedUpOrLogged) {
    config.addressEcho.clear();
    std::vector<std::string> lines;
    int listener = Log::AddListener([&](std::string_view line) { lines.emplace_back(line); });
    start();
    RunFrames(engine, 10);
    Log::RemoveListener(listener);
    EXPECT_TRUE(server.requestsTo("/").empty());
    EXPECT_TRUE(lines.empty()) << lines.front();
    sender->Request(494, 316, "");
    EXPECT_TRUE(sentPostback().query.ends_with("&isApk=true&ip="));
}

// The echo service holds its answer until the test lets it go: frames run on, and a
// postback asked for meanwhile goes out, with the address, once the answer is in.
TEST_F(AttributionPostback, FramesRunOnWhileTheLookupIsPendingAndThePostbackWaitsForIt) {
    // The echo service gets a server of its own so that holding it delays only the lookup. The
    // postback server stays free to answer, so an empty list there shows that the sender itself is
    // waiting.
    LoopbackServer echo;
    echo.answer("/", 200, R"({"ip": "2001:db8::5"})");
    echo.hold();
    config.addressEcho = echo.base();
    // Without settling, because the lookup cannot finish while the echo service holds its answer.
    start(1, false);
    RunFrames(engine, 120);
    EXPECT_TRUE(sender->lookupPending());
    sender->Request(494, 316, "token");
    RunFrames(engine, 5);
    EXPECT_TRUE(server.requestsTo(Postback).empty());
    echo.release();
    RecordedRequest postback = sentPostback();
    // The colons of an IPv6 address are encoded as well: 2001:db8::5 becomes 2001%3Adb8%3A%3A5.
    EXPECT_TRUE(postback.query.ends_with("&ip=2001%3Adb8%3A%3A5")) << postback.query;
    EXPECT_EQ(echo.requestsTo("/").size(), 1u);
}

TEST_F(AttributionPostback, TheBlockingLookupGivesUpOnASilentServerWithinItsTimeLimit) {
    HttpClient http;
    server.hold();
    auto begun = std::chrono::steady_clock::now();
    EXPECT_FALSE(DataHolder::GetNewIP(http, config).has_value());
    // The server never answers: without the limit this would wait for ever. The bound leaves
    // a loaded machine room past the limit itself.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, HttpClient::BlockingLimits.total + std::chrono::seconds(20));
}

TEST_F(AttributionPostback, TestPostbackGoesToTheTrackingServerWithFixedValues) {
    HttpClient http;
    server.answer("/track/testAttributionPostback", 200, "agent text");
    // The blank in the token shows that this request encodes its values too: it arrives as %20.
    // The other values are fixed, with gaid and ip left empty, as no sender or lookup takes part.
    config.testToken = "Test9 Tok";
    EXPECT_EQ(DataHolder::GetUserAgent(http, config), "agent text");
    auto seen = server.requestsTo("/track/testAttributionPostback");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].query, "offerId=489&affid=316&token=Test9%20Tok&gaid=&userAgent=&s1=&s2=&s3=&s4=&s5=&isApk=true&ip=");
    EXPECT_EQ(seen[0].header("User-Agent"), "");
}

TEST_F(AttributionPostback, DemonstrationSendsTwoEventsAnInstallAndAPostbackEveryTime) {
    config.eventKeys["demo"] = "DemoKey12345";
    config.demoToken = "DemoToken00014";
    TrackingConfig wired = config;
    engine.addScene("Demo", [wired](Engine& e) {
        e.createObject("TrackingClient").addComponent<CustomAPIEvents>().config = wired;
        AddSender(e, wired);
        e.createObject("Demo").addComponent<DemoAPIEvent>().config = wired;
    });
    engine.loadSceneNow("Demo");
    ASSERT_TRUE(Settle(engine));
    // Each request up to the values that do not depend on the demonstration.
    std::vector<std::string> sent;
    for (auto& r : server.requests()) {
        // The sender's address lookup shares the server and is not part of the demonstration.
        if (r.path == "/") continue;
        std::string head = r.query;
        // Cuts each query at the first key whose value is not set by the demonstration: events at
        // param2, the install at os, the postback at gaid. A key that is absent changes nothing,
        // since find then gives npos and substr keeps the whole text.
        for (const char* tail : {"&param2=", "&os=", "&gaid="}) head = head.substr(0, head.find(tail));
        sent.push_back(r.path + "?" + head);
    }
    // The requests are in flight together, so their order of arrival is not fixed. The expected
    // list below is written in sorted order to match.
    std::sort(sent.begin(), sent.end());
    const std::vector<std::string> expected{
        "/event/saveUserEvent?eventKey=DemoKey12345&appId=3&param1=Level%20Completed",
        "/event/saveUserEvent?eventKey=EventKey&appId=1&param1=Anything%20in%20String%20Format",
        "/install/saveInstall?appId=5",
        "/track/attributionPostback?offerId=1&affid=1&token=DemoToken00014",
    };
    EXPECT_EQ(sent, expected);
}
