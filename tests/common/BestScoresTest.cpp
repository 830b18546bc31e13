/*
 * Checks the per-level records kept in the settings store, the highest score and the fewest shots,
 * and the stars worked out from a shot count. Each record is replaced only by a strictly better
 * value.
 */
#include <gtest/gtest.h>

#include "platform/engine/Settings.h"
#include "common/BestScores.h"
#include "rules/OptionKeys.h"

TEST(BestScore, IsKeptOnlyWhenHigherAndPerLevel) {
    Settings settings;
    EXPECT_EQ(BestScores::Best(settings, 4), 0);
    // The first win is a best even at 0 points.
    EXPECT_TRUE(BestScores::Record(settings, 4, 0));
    // The stored 0 is beaten by 120; after that neither 120 nor 90 replaces it.
    EXPECT_TRUE(BestScores::Record(settings, 4, 120));
    EXPECT_FALSE(BestScores::Record(settings, 4, 120)) << "equal is no new best";
    EXPECT_FALSE(BestScores::Record(settings, 4, 90));
    EXPECT_EQ(BestScores::Best(settings, 4), 120);
    EXPECT_EQ(settings.getInt(OptionKeys::BestScore(4)), 120);
    EXPECT_EQ(BestScores::Best(settings, 5), 0);
}

TEST(FewestShots, AreKeptOnlyWhenFewerAndPerLevel) {
    Settings settings;
    // No record reads as empty rather than 0, since 0 would look like an unbeatable result.
    EXPECT_FALSE(BestScores::FewestShots(settings, 4));
    BestScores::RecordShots(settings, 4, 30);
    BestScores::RecordShots(settings, 4, 41);
    EXPECT_EQ(BestScores::FewestShots(settings, 4), 30);
    BestScores::RecordShots(settings, 4, 22);
    EXPECT_EQ(settings.getInt(OptionKeys::FewestShots(4)), 22);
    EXPECT_FALSE(BestScores::FewestShots(settings, 5));
}

TEST(Stars, CountTheShotsAgainstTheLevelsThresholds) {
    const BestScores::StarShots stars{40, 30, 20};
    // Thresholds are inclusive: with 40, 30 and 20, 30 shots earn two stars and 31 only one.
    const std::pair<int, int> cases[] = {{500, 0}, {41, 0}, {40, 1}, {31, 1}, {30, 2}, {21, 2}, {20, 3}, {1, 3}};
    for (auto [shots, earned] : cases) EXPECT_EQ(BestScores::StarsFor(shots, stars), earned) << shots;
    EXPECT_EQ(BestScores::StarsFor(1, {}), 0) << "a level without star shots gives none";
    EXPECT_EQ(BestScores::StarText(2), "\u2605\u2605\u2606");
}
