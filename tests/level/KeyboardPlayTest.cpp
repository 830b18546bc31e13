/*
 * Plays the level with keys and gamepad instead of the pointer. The aiming tests fix the frame at
 * 0.02 seconds, so that a number of held frames gives an exact angle. The last test follows
 * booster keys and pause through the counters and screens they change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayParts.h"
#include "support/KeyPresses.h"

namespace {
float headingOf(Gun& gun) {
    Vec3 up = gun.gameObject().up();
    return std::atan2(up.x, up.y) * 57.29578f;
}
}  // namespace

TEST(KeyboardAiming, TurnKeysTurnTheGunNinetyDegreesASecondAndShiftAQuarterOfThat) {
    PlayParts level;
    level.frameSeconds = 0.02;
    level.frame();
    // Ten frames of 0.02 seconds at 90 degrees a second turn the gun 18 degrees.
    holdFor(level, Key::Right, 10);
    EXPECT_NEAR(headingOf(*level.gun), 18.0f, 0.01f);
    // With Shift held the same ten frames give a quarter, 4.5 degrees, and A turns the other way,
    // leaving 13.5.
    press(level, Key::LeftShift);
    holdFor(level, Key::A, 10);
    release(level, Key::LeftShift);
    EXPECT_NEAR(headingOf(*level.gun), 18.0f - 4.5f, 0.01f);
    // Held long enough, the gun stops inside its limit; the pointer's old place does not
    // pull it back once the key is let go.
    holdFor(level, Key::D, 100);
    // The 100 frames were worth 180 degrees, so only the limit can have stopped the gun. This wait
    // gives the old pointer position time to show if it still had a say.
    level.seconds(0.5);
    EXPECT_NEAR(headingOf(*level.gun), Gun::MaxAngleDegrees - Gun::KeyTurnMargin, 0.01f);
    // The pointer takes over again as soon as it goes down.
    level.next([](InputFeed& in) { in.pointerDown({225, 700, 0}); });
    // The pointer at x 225 is straight above the gun, which stands at (225, 60), so the heading
    // returns to 0.
    level.seconds(0.1);
    EXPECT_NEAR(headingOf(*level.gun), 0.0f, 0.01f);
}

TEST(KeyboardAiming, TheStickTurnsInProportionAndTheDpadLikeTheArrows) {
    PlayParts level;
    level.frameSeconds = 0.02;
    level.frame();
    // Half deflection for 0.2 seconds gives -0.5 * 90 * 0.2 = -9 degrees. The axis keeps its value
    // until it is set back to 0 below.
    level.next([](InputFeed& in) { in.setAxis(PadAxis::LeftX, -0.5f); });
    for (int i = 0; i < 10; ++i) level.frame();
    level.next([](InputFeed& in) { in.setAxis(PadAxis::LeftX, 0.0f); });
    level.frame();
    EXPECT_NEAR(headingOf(*level.gun), -9.0f, 0.01f);
    // Five frames at full speed turn 9 degrees right, just undoing the stick's turn.
    holdFor(level, Key::PadRight, 5);
    EXPECT_NEAR(headingOf(*level.gun), 0.0f, 0.01f);
}

TEST(KeyboardPlay, BoosterKeysArmTheNextShotAndPauseTogglesThePauseScreen) {
    PlayParts level;
    level.frame();
    // The chances are static members, so they are set on the class, one of each for a key to
    // spend.
    GameManager::bombButtonChance = 1;
    GameManager::freezeButtonChance = 1;
    press(level, Key::B);
    level.frame();
    EXPECT_EQ(GameManager::bombButtonChance, 0);
    EXPECT_TRUE(level.gun->CurrentBullet()->BombBall);
    release(level, Key::B);
    level.seconds(0.3);
    holdFor(level, Key::PadY, 1);
    EXPECT_EQ(GameManager::freezeButtonChance, 0);

    GameObject& pause = *level.manager->PauseScreen;
    holdFor(level, Key::P, 1);
    EXPECT_TRUE(pause.activeInHierarchy());
    EXPECT_EQ(level.engine.time().timeScale(), 0.0f);
    // Paused, the booster keys do nothing; the gamepad's Start resumes.
    GameManager::bombButtonChance = 1;
    holdFor(level, Key::B, 1);
    // Unpaused, the same key took this from 1 to 0, so an unchanged 1 shows the press was ignored.
    EXPECT_EQ(GameManager::bombButtonChance, 1);
    holdFor(level, Key::PadStart, 1);
    EXPECT_FALSE(pause.activeInHierarchy());
    EXPECT_EQ(level.engine.time().timeScale(), 1.0f);
}
