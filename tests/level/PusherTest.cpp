/*
 * Checks the timed descent of a level built from a LevelProfile: the interval is clamped, and each
 * interval lowers the board's pivot and the pusher together by one grid row.
 */
#include <gtest/gtest.h>

#include "PlayParts.h"

TEST(PushDownCadence, IntervalIsTheLevelsClampedToOneToFifteenSeconds) {
    for (auto [given, want] : {std::pair{0, 1.0f}, {-3, 1.0f}, {7, 7.0f}, {20, 15.0f}}) {
        PlayParts level(LevelProfile{given, 3, 3});
        EXPECT_EQ(level.pusher->SecondsBetweenPushes(), want) << given;
    }
}

TEST(PushDownCadence, BoardAndPusherComeDownOneRowPerInterval) {
    PlayParts level(LevelProfile{2, 3, 3});
    GameObject& pivot = *level.board->PivotGrid;
    GameObject& pusher = level.pusher->gameObject();
    float pivotStart = pivot.localPosition().y;
    float pusherStart = pusher.localPosition().y;
    // With an interval of 2 s, nothing has moved at 1.9 s, one push of 75 is done by 2.1 s and two
    // by 4.1 s.
    level.seconds(1.9);
    EXPECT_EQ(pivot.localPosition().y, pivotStart);
    level.seconds(0.2);
    EXPECT_EQ(pivot.localPosition().y, pivotStart - 75.0f);
    EXPECT_EQ(pusher.localPosition().y, pusherStart - 75.0f);
    level.seconds(2.0);
    EXPECT_EQ(pivot.localPosition().y, pivotStart - 150.0f);
    EXPECT_EQ(level.grid().transformGridToVectorPosition(0, 0).y - level.grid().transformGridToVectorPosition(0, 1).y,
              75.0f)
        << "one push is one row of the grid";

    // x and z are displaced as well, because Reset() must zero them besides restoring the height.
    pusher.setLocalPosition(Vec3{30.0f, -500.0f, 4.0f});
    level.pusher->Reset();
    EXPECT_EQ(pusher.localPosition(), (Vec3{0.0f, pusherStart, 0.0f}));
}
