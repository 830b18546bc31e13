#include <regex>

#include <gtest/gtest.h>

#include "support/TrackingTestSupport.h"
#include "platform/base/Log.h"
#include "platform/engine/Settings.h"
#include "tracking/CustomAPIEvents.h"
#include "TrackingObjectsFixture.h"
#include "platform/engine/EngineDriver.h"
#include "support/LogCapture.h"

namespace {
// Play time can run on in this scene without a trigger watching it, which lets a test start the
// trigger late.
constexpr int ClientOnlyScene = 1;
// Must stay above 56, the highest scene index a test enters.
constexpr int SceneCount = 60;

// Every scene holds the client and the trigger, except one that holds only the client.
class TrackingTrigger : public ::testing::Test {
protected:
    // The keys are set before the copy is taken, since the scenes see only that copy. Milestones
    // not named here, such as 60sec, keep their default keys.
    TrackingTrigger() {
        config.eventKeys["30sec"] = "Key30sec0000";
        config.eventKeys["180sec"] = "Key180sec000";
        config.eventKeys["Level1Reached"] = "KeyLevel1000";
        config.eventKeys["Level10Reached"] = "KeyLevel1010";
        config.eventKeys["Level50Reached"] = "KeyLevel1050";
        TrackingConfig wired = config;
        AddScenes(engine, SceneCount, [wired](Engine& e, int index) {
            if (index == ClientOnlyScene)
                e.createObject("TrackingClient").addComponent<CustomAPIEvents>().config = wired;
            else
                AddClientAndTrigger(e, wired);
        });
    }
    // Loads by index and runs a single frame, in which the change of scene must be complete. That
    // frame counts in tests that watch for the exact frame of a milestone.
    void enter(int scene) {
        engine.loadScene(scene);
        EngineDriver::runFrame(engine, HeadlessFrame);
        ASSERT_EQ(engine.activeSceneIndex(), scene);
    }
    // Stops on the first frame whose play time is strictly past the limit, so a milestone at that
    // limit has just become due.
    void runUntilPlayTimeExceeds(float seconds) {
        while (!(engine.time().time() > seconds)) EngineDriver::runFrame(engine, HeadlessFrame);
    }
    // The user events sent so far, as "eventKey=...&appId=...", sorted.
    std::vector<std::string> settledEvents() {
        // Waits for the requests in flight, then keeps only the part of each query before param1,
        // since the rest depends on the device. Sorting makes the result independent of the order
        // of arrival.
        EXPECT_TRUE(Settle(engine));
        std::vector<std::string> events;
        for (auto& r : server.requestsTo("/event/saveUserEvent")) events.push_back(r.query.substr(0, r.query.find("&param1")));
        std::sort(events.begin(), events.end());
        return events;
    }
    int stored(const char* key) { return engine.settings().getInt(key, 0); }

    LoopbackServer server;
    TrackingConfig config = ConfigFor(server);
    Engine engine{EngineOptions::Headless(), HttpDevices()};
};
}  // namespace

TEST_F(TrackingTrigger, AtThirtySecondsANewDeviceIsInstalledAndTheEventGoesOutAFrameLate) {
    struct Case {
        int firstTimeOpen;
        std::vector<std::string> sent;
    };
    // The two rows differ only in the install: a device with FirstTimeOpen at 0 sends one and gets
    // its Installed flag, a device with 1 does neither.
    const Case cases[] = {
        {0, {"/event/saveUserEvent eventKey=Key30sec0000&appId=8", "/impression/saveImpression ", "/install/saveInstall "}},
        {1, {"/event/saveUserEvent eventKey=Key30sec0000&appId=8", "/impression/saveImpression "}},
    };
    for (const Case& c : cases) {
        LoopbackServer fresh;
        TrackingConfig wired = config;
        wired.server = fresh.base();
        Engine device{EngineOptions::Headless(), HttpDevices()};
        device.settings().setInt("FirstTimeOpen", c.firstTimeOpen);
        device.addScene("Start", [wired](Engine& e) { AddClientAndTrigger(e, wired); });
        device.loadSceneNow("Start");
        // The impression belongs to the start of the scene. Waiting for its answer first keeps it
        // apart from what happens at thirty seconds.
        ASSERT_TRUE(RunUntil(device, [&] { return device.settings().getInt("ImpressionCounted", 0) == 1; }));

        while (!(device.time().time() > 30.0f)) EngineDriver::runFrame(device, HeadlessFrame);
        // The play time is past thirty seconds, yet nothing is stored on this frame. The flags are
        // written on the next one, and both halves are checked so that a shift by a frame in
        // either direction fails.
        EXPECT_EQ(device.settings().getInt("30sec", 0), 0);
        EXPECT_EQ(device.settings().getInt("Installed", 0), 0);
        EngineDriver::runFrame(device, HeadlessFrame);
        EXPECT_EQ(device.settings().getInt("30sec", 0), 1);
        EXPECT_EQ(device.settings().getInt("Installed", 0), c.firstTimeOpen == 1 ? 0 : 1);

        ASSERT_TRUE(Settle(device));
        std::vector<std::string> sent;
        // Only events keep part of their query. The other kinds are reduced to the path and a
        // blank, which is why the expected texts end in one.
        for (auto& r : fresh.requests())
            sent.push_back(r.path + " " + (r.path == "/event/saveUserEvent" ? r.query.substr(0, r.query.find("&param1")) : ""));
        std::sort(sent.begin(), sent.end());
        EXPECT_EQ(sent, c.sent) << "FirstTimeOpen " << c.firstTimeOpen;
    }
}

TEST_F(TrackingTrigger, AnInstalledDeviceAlsoReportsDailyActivityAtStart) {
    // Stored before the scene loads, because the choice to report daily activity is made at the
    // start.
    engine.settings().setInt("Installed", 1);
    engine.loadSceneNow("Scene0");
    ASSERT_TRUE(RunUntil(engine, [&] { return server.requests().size() >= 2; }));
    auto seen = server.requests();
    EXPECT_EQ(seen[0].path, "/impression/saveImpression");
    EXPECT_EQ(seen[1].path, "/dailyActiveUsers/saveDAU");
    EXPECT_TRUE(seen[1].query.starts_with("appId=8&"));
}

TEST_F(TrackingTrigger, EachListedLevelSceneIsReportedOncePerDevice) {
    engine.loadSceneNow("Scene0");
    // Eight visits give three events. Scene 3 is entered three times but reported once, and scenes
    // without a listed level, such as 0, add nothing. Level2Reached, which no visit here reaches,
    // must stay unset.
    for (int scene : {3, 8, 9, 10, 0, 3, 56, 3}) enter(scene);
    const std::vector<std::string> expected{"eventKey=KeyLevel1000&appId=4", "eventKey=KeyLevel1010&appId=4",
                                            "eventKey=KeyLevel1050&appId=4"};
    EXPECT_EQ(settledEvents(), expected);
    EXPECT_EQ(stored("Level1Reached"), 1);
    EXPECT_EQ(stored("Level10Reached"), 1);
    EXPECT_EQ(stored("Level50Reached"), 1);
    EXPECT_EQ(stored("Level2Reached"), 0);
}

TEST_F(TrackingTrigger, ATriggerStartedLateSendsEveryPlayTimeMilestoneOnItsSecondFrame) {
    engine.settings().setInt("FirstTimeOpen", 1);
    engine.loadSceneNow("Scene1");
    runUntilPlayTimeExceeds(181.0f);
    enter(0);
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_EQ(stored("30sec"), 0);

    LogCapture log;
    EngineDriver::runFrame(engine, HeadlessFrame);
    log.stop();
    const std::vector<std::string>& logged = log.lines;
    float playTime = engine.time().time();

    for (const char* flag : {"30sec", "60sec", "90sec", "120sec", "180sec"}) EXPECT_EQ(stored(flag), 1) << flag;
    ASSERT_EQ(logged.size(), 2u);
    for (const std::string& line : logged) {
        EXPECT_TRUE(std::regex_match(line, std::regex("[0-9]+\\.[0-9]+"))) << line;
        EXPECT_EQ(std::stof(line), playTime);
    }
    std::vector<std::string> expected;
    for (const char* flag : {"30sec", "60sec", "90sec", "120sec", "180sec"})
        expected.push_back("eventKey=" + config.eventKey(flag) + "&appId=8");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(settledEvents(), expected);
}

TEST_F(TrackingTrigger, PausedPlayTimeHoldsTheMilestonesBack) {
    engine.loadSceneNow("Scene0");
    runUntilPlayTimeExceeds(29.5f);
    // Frames go on with the time scale at zero, but play time stands still just past 29.5 seconds.
    // The 120 frames would otherwise carry it over the limit.
    engine.time().setTimeScale(0.0f);
    RunFrames(engine, 120);
    EXPECT_EQ(stored("30sec"), 0);
    engine.time().setTimeScale(1.0f);
    runUntilPlayTimeExceeds(30.0f);
    // One frame more than the limit, because the flag is written a frame after the time is passed.
    RunFrames(engine, 1);
    EXPECT_EQ(stored("30sec"), 1);
}

namespace {
// A disk that takes no write, like a read-only file.
struct ReadOnlyStorage : SettingsStorage {
    // Refuses every commit whatever the values are, so nothing the settings hold reaches storage
    // during the test.
    Failure commit(const Values&, bool) override { return Failure::ReadOnly; }
    std::string name() const override { return "read-only.db"; }
};
}  // namespace

TEST_F(TrackingTrigger, AStoreThatTakesNoWriteStillSendsEachOncePerDeviceRequestOnce) {
    EngineOptions options = EngineOptions::Headless();
    EngineDevices devices = HttpDevices();
    // The settings begin empty and sit on the refusing storage. A milestone must still be sent
    // only once in this run, although its flag cannot be saved.
    devices.settings = std::make_unique<Settings>(std::make_unique<ReadOnlyStorage>(), Settings::Values{});
    Engine device{options, std::move(devices)};
    TrackingConfig wired = config;
    AddScenes(device, 4, [wired](Engine& e, int) { AddClientAndTrigger(e, wired); });
    // The echo is a switch for the whole process, so it is turned on again below, once the device
    // has settled.
    Log::SetEchoToStderr(false);
    device.settings().setInt("FirstTimeOpen", 1);
    // Scene 3 yields the first level milestone, and running past 31 seconds adds the 30-second
    // one. The many frames in between would show a request that is repeated.
    device.loadSceneNow("Scene3");
    while (!(device.time().time() > 31.0f)) EngineDriver::runFrame(device, HeadlessFrame);
    ASSERT_TRUE(Settle(device));
    Log::SetEchoToStderr(true);
    std::vector<std::string> events;
    for (auto& r : server.requestsTo("/event/saveUserEvent")) events.push_back(r.query.substr(0, r.query.find("&param1")));
    std::sort(events.begin(), events.end());
    const std::vector<std::string> expected{"eventKey=Key30sec0000&appId=8", "eventKey=KeyLevel1000&appId=4"};
    EXPECT_EQ(events, expected);
}
