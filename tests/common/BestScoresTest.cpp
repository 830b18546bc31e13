#include <gtest/gtest.h>

#include "platform/engine/Settings.h"
#include "common/BestScores.h"
#include "rules/OptionKeys.h"

TEST(BestScore, IsKeptOnlyWhenHigherAndPerLevel) {
    Settings settings;
    EXPECT_EQ(BestScores::Best(settings, 4), 0);
    // The first win is a best even at 0 points.
    EXPECT_TRUE(BestScores::Record(settings, 4, 0));
    EXPECT_TRUE(BestScores::Record(settings, 4, 120));
    EXPECT_FALSE(BestScores::Record(settings, 4, 120)) << "equal is no new best";
    EXPECT_FALSE(BestScores::Record(settings, 4, 90));
    EXPECT_EQ(BestScores::Best(settings, 4), 120);
    EXPECT_EQ(settings.getInt(OptionKeys::BestScore(4)), 120);
    EXPECT_EQ(BestScores::Best(settings, 5), 0);
}

TEST(Stars, FollowTheLevelsThresholds) {
    const BestScores::StarScores stars{50, 100, 180};
    const std::pair<int, int> cases[] = {{0, 0}, {49, 0}, {50, 1}, {99, 1}, {100, 2}, {179, 2}, {180, 3}, {5000, 3}};
    for (auto [score, earned] : cases) EXPECT_EQ(BestScores::StarsFor(score, stars), earned) << score;
    EXPECT_EQ(BestScores::StarsFor(5000, {}), 0) << "a level without star scores gives none";
    EXPECT_EQ(BestScores::StarText(2), "\u2605\u2605\u2606");
}
