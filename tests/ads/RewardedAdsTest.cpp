/*
 * Checks what a rewarded advert pays by comparing GameManager's booster counts and the number of
 * matching log lines before and after it. Two tests show an advert through `watch`, which needs a
 * loaded unit, so the scene runs a few frames first. The other two call onShowComplete directly,
 * to choose the unit and the completion themselves. The counts are static, not part of a scene, so
 * each check is relative to a value read beforehand.
 */
#include <gtest/gtest.h>

#include "AdvertScene.h"

namespace {
constexpr Vec3 CloseControl{405, 755, 0};
constexpr const char* Completed = "Orvel Ads Rewarded Ad Completed";
constexpr const char* Loaded = "Ad Loaded: Rewarded_Android";

// Shows the advert, lets it run `seconds` and closes it.
void watch(AdvertScene& scene, RewardedAdsBase& advert, int seconds) {
    advert.ShowAd();
    scene.frames(2);
    // A failed ASSERT leaves only this helper; the test that called it goes on to its own checks.
    ASSERT_TRUE(scene.ads().showing());
    // One frame for each second of the advert, so 3 seconds take three steps.
    scene.frames(seconds, 1.0);
    scene.pointer.tap(CloseControl);
    scene.frames(1);
    ASSERT_FALSE(scene.ads().showing());
}
}  // namespace

TEST(RewardedAdsGrant, WatchedBombAdvertAddsOneBombAndAsksForOneLoad) {
    AdvertScene scene;
    scene.frames(3);
    ASSERT_TRUE(scene.ads().loaded("Rewarded_Android"));
    int bombs = GameManager::bombButtonChance;
    int freezes = GameManager::freezeButtonChance;
    // Read after the first loads are done, so that only the reload adds to it.
    int loadedBefore = scene.log.count(Loaded);

    watch(scene, scene.bomb(), static_cast<int>(AdService::RewardedLengthSeconds));
    scene.frames(2);
    EXPECT_EQ(GameManager::bombButtonChance, bombs + 1);
    EXPECT_EQ(GameManager::freezeButtonChance, freezes);
    EXPECT_EQ(scene.log.count(Completed), 1);
    // The new load goes straight to the service, without a "Loading Ad: " line.
    EXPECT_EQ(scene.log.count(Loaded), loadedBefore + 1);
    EXPECT_EQ(scene.log.count("Loading Ad: Rewarded_Android"), 2);
    EXPECT_TRUE(scene.ads().loaded("Rewarded_Android"));

    // A second one watched grants a second booster.
    watch(scene, scene.freeze(), static_cast<int>(AdService::RewardedLengthSeconds));
    // `freezes` is still the count from the start, which the bomb advert was shown above to leave
    // alone.
    EXPECT_EQ(GameManager::freezeButtonChance, freezes + 1);
}

// A skipped advert pays nothing, but its unit is loaded again, or "+" would go dead.
TEST(RewardedAdsGrant, SkippedFreezeAdvertGrantsNothingButReloads) {
    AdvertScene scene;
    scene.frames(3);
    int freezes = GameManager::freezeButtonChance;
    int loadedBefore = scene.log.count(Loaded);

    // Three seconds is short of the full length, and closing there makes it a skip.
    watch(scene, scene.freeze(), 3);
    scene.frames(2);
    EXPECT_EQ(GameManager::freezeButtonChance, freezes);
    EXPECT_EQ(scene.log.count(Completed), 0);
    EXPECT_EQ(scene.log.count(Loaded), loadedBefore + 1);
    EXPECT_TRUE(scene.ads().loaded("Rewarded_Android"));
}

TEST(RewardedAdsGrant, OnlyItsOwnUnitWatchedToTheEndPays) {
    struct Case {
        const char* unit;
        AdCompletion completion;
        int granted;
    };
    // One scene serves all the cases, so the counts are read again in each round: after the first
    // case pays, the second starts from one bomb more.
    AdvertScene scene;
    for (const Case& c : {Case{"Rewarded_Android", AdCompletion::COMPLETED, 1},
                          Case{"rewarded_android", AdCompletion::COMPLETED, 0},
                          Case{"Rewarded_iOS", AdCompletion::COMPLETED, 0},
                          Case{"Rewarded_Android", AdCompletion::SKIPPED, 0},
                          Case{"Rewarded_Android", AdCompletion::UNKNOWN, 0}}) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::string(AdCompletionName(c.completion)));
        int bombs = GameManager::bombButtonChance;
        int lines = scene.log.count(Completed);
        scene.bomb().onShowComplete(c.unit, c.completion);
        EXPECT_EQ(GameManager::bombButtonChance, bombs + c.granted);
        EXPECT_EQ(scene.log.count(Completed), lines + c.granted);
    }
}

TEST(RewardedAdsGrant, WithoutAGameManagerTheLineIsWrittenNothingGrantedAndTheUnitReloaded) {
    AdvertScene scene({}, false);
    scene.frames(3);
    int bombs = GameManager::bombButtonChance;
    int loadedBefore = scene.log.count(Loaded);
    scene.bomb().onShowComplete("Rewarded_Android", AdCompletion::COMPLETED);
    scene.frames(2);
    EXPECT_EQ(scene.log.count(Completed), 1);
    EXPECT_EQ(GameManager::bombButtonChance, bombs);
    EXPECT_EQ(scene.log.count(Loaded), loadedBefore + 1);
}
