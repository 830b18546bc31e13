/*
 * Drives AdService through a headless engine and checks the events its listener records as text.
 * Requests only queue work: the service must be configured, then initialised, loaded and shown,
 * and the answers come when a frame runs. The tests therefore alternate requests with frames and
 * mostly look at the last event. Closing is tested by tapping fixed screen points and by running
 * frames of one second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/AdsTestSupport.h"
#include "platform/adservice/AdService.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/EngineDriver.h"

namespace {
constexpr const char* Interstitial = "Inter";
constexpr const char* Rewarded = "Reward";
constexpr Vec3 CloseControl{405, 755, 0};
// The game's button in the pointer test sits at this same point, so one tap there would reach both
// if the advert let it through.
constexpr Vec3 AdvertBody{225, 400, 0};

AdServiceSettings Units() {
    AdServiceSettings s;
    s.interstitialUnits = {Interstitial};
    s.rewardedUnits = {Rewarded};
    return s;
}

// Null devices with the advert service.
EngineDevices AdDevices() {
    EngineDevices devices;
    // The service has to be among the devices before the engine is built from them, because the
    // tests ask the engine for it by type.
    devices.services.add<AdService>();
    return devices;
}

// Members are built in the order they stand: pointer and ads need the engine, and listener needs
// events. They go in reverse, so the listener is gone before the events it writes to.
struct ServiceFixture : ::testing::Test {
    Engine engine{EngineOptions::Headless(), AdDevices()};
    PointerFeed pointer{engine};
    AdService& ads = engine.service<AdService>();
    std::vector<std::string> events;
    RecordingListener listener{events};

    ServiceFixture() { ads.configure(Units()); }

    // Leaves an initialisation event in the list, which is why later checks read events.back() and
    // not the whole list.
    void initialize() {
        ads.initialize("1234567", true, listener);
        EngineDriver::runFrame(engine, HeadlessFrame);
    }
    // Loads and shows `unit`; returns once the show has started.
    void startShow(const std::string& unit) {
        // The advert is loaded anew on each call, since showing one uses it up and a second show
        // would otherwise have nothing ready.
        ads.load(unit, listener);
        EngineDriver::runFrame(engine, HeadlessFrame);
        ads.show(unit, listener);
        EngineDriver::runFrame(engine, HeadlessFrame);
    }
    // Runs frames of one second each; the advert counts the previous frame's length.
    void waitSeconds(int seconds) { RunFrames(engine, seconds, 1.0); }
};
}  // namespace

TEST_F(ServiceFixture, CallbacksArriveInALaterFrameInRequestOrder) {
    // All three requests are made before any frame has run. They are handled in this order within
    // one frame, so the load already finds an initialised service and the show a loaded advert.
    ads.initialize("1234567", true, listener);
    ads.load(Interstitial, listener);
    ads.show(Interstitial, listener);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads.initialized());

    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "loaded Inter", "started Inter"}));
    EXPECT_TRUE(ads.showing());
}

TEST_F(ServiceFixture, ListenerDestroyedBeforeItsCallbackIsNotCalled) {
    initialize();
    std::vector<std::string> lateEvents;
    auto late = std::make_unique<RecordingListener>(lateEvents);
    ads.load(Interstitial, *late);
    // The listener goes while its load is still queued. lateEvents is declared before it and
    // outlives it, so a stray call would be looked for in a list that still exists.
    late.reset();
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_TRUE(lateEvents.empty());
    // The load itself still happened.
    EXPECT_TRUE(ads.loaded(Interstitial));
}

TEST(AdServiceFailures, EachFailureReportsItsKind) {
    struct Case {
        const char* name;
        std::function<void(AdServiceSettings&)> tweak;
        // An empty string differs from null here: the service is initialised with it and reports
        // INVALID_ARGUMENT.
        const char* gameId;  // null: the service is never initialised
        // True asks for a load first, false goes straight to a show. With a null unit neither is
        // requested and the last event is that of the initialisation.
        bool load;
        const char* unit;
        const char* lastEvent;
    };
    auto none = [](AdServiceSettings&) {};
    const std::vector<Case> cases{
        {"load before initialisation", none, nullptr, true, Interstitial, "load failed Inter NOT_INITIALIZED"},
        {"show before initialisation", none, nullptr, false, Interstitial, "show failed Inter NOT_INITIALIZED"},
        {"empty game id", none, "", false, nullptr, "initialization failed INVALID_ARGUMENT"},
        {"initialisation set to fail", [](auto& s) { s.switches.failInitialize = true; }, "1", false, nullptr,
         "initialization failed INTERNAL_ERROR"},
        {"load set to fail", [](auto& s) { s.switches.failLoad = true; }, "1", true, Interstitial, "load failed Inter INTERNAL_ERROR"},
        {"no fill", [](auto& s) { s.switches.noFill = true; }, "1", true, Interstitial, "load failed Inter NO_FILL"},
        {"unknown unit", none, "1", true, "Other", "load failed Other INVALID_ARGUMENT"},
        {"unit differing in case", none, "1", true, "inter", "load failed inter INVALID_ARGUMENT"},
        {"show without a load", none, "1", false, Interstitial, "show failed Inter NOT_READY"},
        {"show set to fail", [](auto& s) { s.switches.failShow = true; }, "1", true, Interstitial, "show failed Inter INTERNAL_ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(EngineOptions::Headless(), AdDevices());
        AdService& ads = engine.service<AdService>();
        AdServiceSettings settings = Units();
        // The switches have to be set before configure is given the settings.
        c.tweak(settings);
        ads.configure(settings);
        std::vector<std::string> events;
        RecordingListener listener(events);
        if (c.gameId) ads.initialize(c.gameId, true, listener);
        if (c.unit && c.load) ads.load(c.unit, listener);
        if (c.unit && !c.load) ads.show(c.unit, listener);
        // A load that worked is followed by a show, to reach the show's own failure.
        EngineDriver::runFrame(engine, HeadlessFrame);
        // Only the case whose show is set to fail gets this far, with "loaded Inter" as its last
        // event. The others already ended in a failure.
        if (!events.empty() && events.back().starts_with("loaded ")) {
            ads.show(c.unit, listener);
            EngineDriver::runFrame(engine, HeadlessFrame);
        }
        // Calling back() on an empty list is undefined, so the test stops here if no event came.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), c.lastEvent);
        EXPECT_FALSE(ads.showing());
    }
}

TEST_F(ServiceFixture, AdvertCoversTheGameAcrossSceneChangesAndSwallowsThePointer) {
    int gamePresses = 0;
    engine.addScene("Game", [&](Engine& e) {
        GameObject& hud = e.createObject("Hud");
        hud.addComponent<Canvas>();
        GameObject& b = e.createObject("Game Button", &hud);
        b.setPosition(AdvertBody);
        b.addComponent<Button>().onClick.push_back([&] { ++gamePresses; });
    });
    engine.addScene("Other", [](Engine&) {});
    engine.loadSceneNow("Game");
    initialize();
    startShow(Interstitial);

    GameObject* advert = engine.findByName("Advert");
    ASSERT_NE(advert, nullptr);
    ASSERT_NE(advert->getComponent<Canvas>(), nullptr);
    EXPECT_EQ(advert->getComponent<Canvas>()->sortingOrder, AdOverlay::SortingOrder);

    pointer.tap(AdvertBody);
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_EQ(gamePresses, 0);
    // Beyond the button not being pressed, game code that asks the input directly must not see the
    // release either.
    EXPECT_FALSE(engine.input().pointerReleased());
    EXPECT_EQ(events.back(), "clicked Inter");

    // loadScene takes effect when a frame runs, unlike loadSceneNow above. Comparing pointers
    // afterwards shows that the same advert object lived on, not a new one with the same name.
    engine.loadScene("Other");
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_EQ(engine.findByName("Advert"), advert);
    EXPECT_TRUE(ads.showing());
}

TEST_F(ServiceFixture, InterstitialClosesOnlyAfterItsWaitEvenWhenTheGameIsPaused) {
    initialize();
    // With game time stopped, the advert can only reach its closing time if it counts unscaled
    // time.
    engine.time().setTimeScale(0.0f);
    startShow(Interstitial);

    // About three seconds are not enough and the tap is ignored; two more make about five, and the
    // same tap closes it. The tap's own frame counts too, as it adds the length of the last
    // one-second frame.
    waitSeconds(3);
    pointer.tap(CloseControl);
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_TRUE(ads.showing());

    waitSeconds(2);
    pointer.tap(CloseControl);
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(events.back(), "completed Inter COMPLETED");
    EXPECT_EQ(engine.findByName("Advert"), nullptr);
}

TEST_F(ServiceFixture, RewardedAdvertCompletesOnlyWhenWatchedToTheEnd) {
    initialize();
    // A rewarded advert can be closed early, unlike the interstitial, but then reports SKIPPED.
    // Both rows use one service, so the first advert must be fully closed before the second can
    // start.
    const std::vector<std::pair<int, const char*>> cases{
        {3, "completed Reward SKIPPED"},
        {static_cast<int>(AdService::RewardedLengthSeconds), "completed Reward COMPLETED"},
    };
    for (auto [seconds, expected] : cases) {
        SCOPED_TRACE(seconds);
        startShow(Rewarded);
        waitSeconds(seconds);
        pointer.tap(CloseControl);
        EngineDriver::runFrame(engine, HeadlessFrame);
        EXPECT_EQ(events.back(), expected);
        EXPECT_FALSE(ads.showing());
    }
}

TEST(AdServiceAutoClose, ClosesByItselfAsConfigured) {
    struct Case {
        const char* unit;
        bool watch;
        const char* expected;
    };
    // autoCloseWatch decides the result for the rewarded unit only; the interstitial reports
    // COMPLETED with it off.
    for (const Case& c : {Case{Interstitial, false, "completed Inter COMPLETED"},
                          Case{Rewarded, true, "completed Reward COMPLETED"},
                          Case{Rewarded, false, "completed Reward SKIPPED"}}) {
        SCOPED_TRACE(std::string(c.unit) + (c.watch ? " watched" : " skipped"));
        Engine engine(EngineOptions::Headless(), AdDevices());
        AdService& ads = engine.service<AdService>();
        AdServiceSettings settings = Units();
        settings.switches.autoCloseSeconds = 2.0;
        settings.switches.autoCloseWatch = c.watch;
        ads.configure(settings);
        std::vector<std::string> events;
        RecordingListener listener(events);
        ads.initialize("1", true, listener);
        ads.load(c.unit, listener);
        ads.show(c.unit, listener);
        // The show starts in the first frame, the second counts one second, and the frame after
        // these reaches the configured two seconds and closes it.
        RunFrames(engine, 2, 1.0);
        EXPECT_TRUE(ads.showing());
        EngineDriver::runFrame(engine, 1.0);
        EXPECT_FALSE(ads.showing());
        EXPECT_EQ(events.back(), c.expected);
    }
}

TEST_F(ServiceFixture, ShowUsesUpTheLoadedAdvert) {
    initialize();
    startShow(Interstitial);
    EXPECT_FALSE(ads.loaded(Interstitial));
    ads.show(Interstitial, listener);
    EngineDriver::runFrame(engine, HeadlessFrame);
    // The unit is neither loaded nor free to show at this point. The answer is ALREADY_SHOWING and
    // not NOT_READY, so the running advert takes precedence over the missing load.
    EXPECT_EQ(events.back(), "show failed Inter ALREADY_SHOWING");
}
