/*
 * Plays a level with its adverts attached and checks when one appears, how it closes and what it
 * does to the level beneath. Input goes in as taps and keys, and time is driven by counted frames,
 * often with a longer step to pass an advert's seconds quickly. While an advert shows, game time
 * stands still and the back key acts on the advert alone; a rewarded one must be watched to its
 * end to raise the booster count.
 */
#include <gtest/gtest.h>

#include "rules/OptionKeys.h"
#include "support/AdsTestSupport.h"
#include "scenes/AdsObjects.h"
#include "board/BallManager.h"
#include "platform/engine/Image.h"
#include "platform/adservice/AdService.h"
#include "platform/engine/Text.h"
#include "level/GameManager.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelScene.h"
#include "support/GameDevices.h"
#include "support/FreshGameState.h"

namespace {
// Taken from the layout, so the taps land on the "+" controls wherever the layout puts them.
const Vec3 BombRefill = LevelLayout::PlaceOf(Booster::Bomb).refillRoom;
const Vec3 FreezeRefill = LevelLayout::PlaceOf(Booster::Freeze).refillRoom;

// A playable level at an odd place of the scene list (no advert at its win) with the
// level's adverts, the "+" controls in the room the layout leaves below each count.
struct PlayedLevel {
    // Members are built in this order and destroyed in reverse: fresh comes before the engine and
    // outlives it, and pointer needs an engine that already exists.
    FreshGameState fresh;
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    PointerFeed pointer{engine};
    LogCapture log;
    LevelSceneSettings settings;
    AdsConfig adverts;

    explicit PlayedLevel(LevelProfile profile = LevelProfile{15, 3, 3}, AdsConfig ads = {}) : adverts(std::move(ads)) {
        settings.profile = profile;
        for (const char* name : {"_StartMenu", "_LevelMenu"}) engine.addScene(name, [](Engine&) {});
        engine.addScene("Level1", [this](Engine& e) {
            BuildLevelScene(e, settings);
            AddLevelAdverts(e, adverts, "TestToken0000016", nullptr, {BombRefill.xy(), FreezeRefill.xy()});
        });
        // Stored before the load, so the level starts with the guide already marked as done.
        engine.settings().setInt(OptionKeys::GuideDone, 1);
        engine.loadSceneNow("Level1");
        RunFrames(engine, 3);
    }
    AdService& ads() { return engine.service<AdService>(); }
};
}  // namespace

TEST(LevelAdverts, LosingShowsTheInterstitialOverTheGame) {
    PlayedLevel level;
    // Calls the loss directly, so no board has to reach the deadline first.
    GameManager::instance->OnGameover();
    EXPECT_TRUE(level.log.has("Showing Ad: Interstitial_Android"));
    RunFrames(level.engine, 1);
    EXPECT_EQ(level.ads().showingUnit(), "Interstitial_Android");
    GameObject* advert = level.engine.findByName("Advert");
    ASSERT_NE(advert, nullptr);
    // Drawn last: the root made after every object of the level.
    EXPECT_EQ(level.engine.rootObjects().back(), advert);
}

TEST(LevelAdverts, WatchedBombAdvertRaisesTheBombCountOnScreen) {
    PlayedLevel level;
    Text& bombs = *GameManager::instance->bombTxt;
    // Read from the screen, so the test does not depend on how many bombs a level starts with.
    int before = std::stoi(bombs.text);

    level.pointer.tap(BombRefill);
    RunFrames(level.engine, 2);
    ASSERT_EQ(level.ads().showingUnit(), "Rewarded_Android");
    // One frame for each second of the advert, with a step of one second, brings it to its end.
    RunFrames(level.engine, static_cast<int>(AdService::RewardedLengthSeconds), 1.0);
    // Taps the advert's close control; the count is checked only after the advert is gone.
    level.pointer.tap({405, 755});
    RunFrames(level.engine, 1);
    ASSERT_FALSE(level.ads().showing());
    EXPECT_EQ(bombs.text, std::to_string(before + 1));
}

// The back key never reaches the level under an advert: it closes the advert once the
// close control may be used, and does nothing before.
TEST(LevelAdverts, TheBackKeyClosesAnAdvertOnlyWhenItMayBeClosed) {
    struct Case {
        const char* name;
        double secondsBeforeBack;
        bool stillShowing;
    };
    // A rewarded advert may be closed after 1 s, while an interstitial still refuses at 1 s and
    // gives way by 6 s.
    for (Case c : {Case{"rewarded", 1.0, false}, Case{"interstitial", 1.0, true}, Case{"interstitial", 6.0, false}}) {
        SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.secondsBeforeBack) + " s");
        PlayedLevel level;
        if (std::string(c.name) == "rewarded")
            level.pointer.tap(BombRefill);
        else
            GameManager::instance->OnGameover();
        RunFrames(level.engine, 2);
        ASSERT_TRUE(level.ads().showing());
        // Steps of a tenth of a second: 1.0 becomes 10 frames and 6.0 becomes 60.
        RunFrames(level.engine, static_cast<int>(c.secondsBeforeBack * 10), 0.1);
        level.pointer.key(Key::Escape);
        RunFrames(level.engine, 2);
        EXPECT_EQ(level.ads().showing(), c.stillShowing);
        // Whether or not the advert closed, the key must not have taken the player out of the
        // level.
        EXPECT_EQ(level.engine.activeSceneName(), "Level1");
    }
}

// Watched to its end, a rewarded advert runs 15 s: with a push-down every second the
// board would reach the deadline under it, so game time must stand still until it closes.
TEST(LevelAdverts, GameTimeStandsStillWhileAnAdvertIsOnScreen) {
    PlayedLevel level(LevelProfile{1, 3, 3});
    BallManager& board = *GameManager::instance->ballManager;
    level.pointer.tap(BombRefill);
    RunFrames(level.engine, 2);
    ASSERT_TRUE(level.ads().showing());
    const Vec3 pivot = board.PivotGrid->localPosition();
    // Compared exactly further down, so even one frame of game time under the advert would fail.
    const double gameTime = level.engine.time().preciseTime();
    // 960 frames at sixty a second are 16 s, a little more than the advert's full length.
    RunFrames(level.engine, 16 * 60);
    EXPECT_EQ(board.PivotGrid->localPosition(), pivot) << "no push-down under the advert";
    EXPECT_EQ(level.engine.time().preciseTime(), gameTime) << "counters and play time stand still";
    EXPECT_FALSE(GameManager::instance->gameOverUI->activeInHierarchy());

    level.pointer.tap({405, 755});
    RunFrames(level.engine, 1);
    ASSERT_FALSE(level.ads().showing());
    // 70 frames are a little over one second, enough for one push-down at this profile.
    RunFrames(level.engine, 70);
    EXPECT_LT(board.PivotGrid->localPosition().y, pivot.y) << "the level goes on once the advert closes";
}

namespace {
// False both when the note does not exist and when it exists but is hidden.
bool noteShown(Engine& engine) {
    GameObject* note = engine.findByName("BombAdButton Note");
    return note && note->activeInHierarchy();
}
// The control shows its state by its opacity: 1 when an advert can be played, less when none is
// ready.
float faceAlpha(Engine& engine) { return engine.findByName("BombAdButton")->getComponent<Image>()->color.a; }
}  // namespace

// Skipped, the advert is used up; the next load must bring "+" back, lit and working.
TEST(LevelAdverts, ASkippedRewardedAdvertLeavesThePlusWorkingOnceTheNextLoadCompletes) {
    PlayedLevel level;
    level.pointer.tap(BombRefill);
    RunFrames(level.engine, 2);
    ASSERT_TRUE(level.ads().showing());
    // One second of the fifteen, so closing now counts as a skip.
    RunFrames(level.engine, 10, 0.1);
    level.pointer.tap({405, 755});
    RunFrames(level.engine, 1);
    ASSERT_FALSE(level.ads().showing());
    // Two frames are enough for the next advert to load after the skipped one is used up.
    RunFrames(level.engine, 2);
    EXPECT_EQ(faceAlpha(level.engine), 1.0f) << "lit again: the next advert is loaded";
    // A lit control alone proves little; this tap shows that it really opens another advert.
    level.pointer.tap(BombRefill);
    RunFrames(level.engine, 2);
    EXPECT_EQ(level.ads().showingUnit(), "Rewarded_Android");
    EXPECT_FALSE(noteShown(level.engine));
}

TEST(LevelAdverts, APlusPressedWithNoAdvertReadyShowsANoteForAMoment) {
    AdsConfig none;
    // With no fill, no advert ever becomes ready, so the control is dim from the start and a tap
    // can only bring up the note.
    none.switches.noFill = true;
    PlayedLevel level(LevelProfile{15, 3, 3}, none);
    EXPECT_LT(faceAlpha(level.engine), 1.0f);
    EXPECT_FALSE(noteShown(level.engine));
    level.pointer.tap(BombRefill);
    RunFrames(level.engine, 2);
    EXPECT_FALSE(level.ads().showing());
    EXPECT_TRUE(noteShown(level.engine));
    EXPECT_EQ(level.engine.findByName("BombAdButton Note Text")->getComponent<Text>()->text, "No advert available");
    // Two seconds at sixty frames each, by which time the note must have gone by itself.
    RunFrames(level.engine, 120);
    EXPECT_FALSE(noteShown(level.engine));
}
