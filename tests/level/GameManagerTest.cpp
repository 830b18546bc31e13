/*
 * Plays a level's parts through a win and through a long pause, checking the state at set times on
 * both sides of each expected change.
 */
#include <gtest/gtest.h>

#include "PlayParts.h"

namespace {
// An unset reference counts as not shown, so it is never followed.
bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
}  // namespace

TEST(LevelWin, NoBallLeftWinsScreenTwoSecondsLaterSoundOnceEverythingStopped) {
    PlayParts level;
    int winCues = level.cues(level.audio->cue(SoundCue::Win));
    level.board->ClearBalls();
    level.frame();
    EXPECT_TRUE(level.pusher->IsPaused());
    EXPECT_TRUE(level.gun->IsBlocked());
    EXPECT_FALSE(shown(level.manager->aimLine));
    // The checks bracket the delay: just over 1.9 seconds after the win nothing shows, and 0.2
    // seconds later the screen must.
    level.seconds(1.9);
    EXPECT_FALSE(shown(level.manager->gameWinUI));
    level.seconds(0.2);
    EXPECT_TRUE(shown(level.manager->gameWinUI));
    level.seconds(2.0);
    EXPECT_EQ(level.cues(level.audio->cue(SoundCue::Win)), winCues + 1);
    Vec3 pivot = level.board->PivotGrid->localPosition();
    level.seconds(15.0);
    EXPECT_EQ(level.board->PivotGrid->localPosition(), pivot) << "no push after a win";
}

// However long the pause, one routine holds the gun, and it frees the gun as promptly.
TEST(LevelPause, ALongPauseHoldsTheGunWithOneRoutine) {
    PlayParts level(LevelProfile{1, 3, 3});
    level.buttons->PauseButton();
    level.seconds(1.0);
    // Counted one second into the pause, as the baseline that another minute must not raise.
    std::size_t paused = level.engine.routineCount();
    level.seconds(60.0);
    EXPECT_EQ(level.engine.routineCount(), paused);
    EXPECT_TRUE(level.gun->IsBlocked());
    level.buttons->ResumeButton();
    // The gun must still be held 0.05 seconds after resuming and be free by 0.15.
    level.seconds(0.05);
    EXPECT_TRUE(level.gun->IsBlocked());
    level.seconds(0.1);
    EXPECT_FALSE(level.gun->IsBlocked());
}
