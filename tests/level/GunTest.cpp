/*
 * Tests aiming, firing and reloading on the gun of PlayParts. Some tests call rotateGun and shoot
 * directly, while one sends a pointer through the input feed to cover the path by way of the
 * controller. Headings are in degrees from straight up, positive to the right, and the two helpers
 * convert to and from them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PlayParts.h"

namespace {
// Sine gives x and cosine y because the angle starts at straight up: 0 lies above the gun and 90
// to its right.
Vec3 pointerAtDegrees(const Gun& gun, float degrees, float distance = 200.0f) {
    float radians = degrees / 57.29578f;
    return gun.gameObject().position() + Vec3{std::sin(radians), std::cos(radians), 0.0f} * distance;
}

float degreesOf(const Gun& gun) {
    Vec3 up = gun.gameObject().up();
    // The arguments are x, then y, the reverse of the usual order, which makes this the inverse of
    // pointerAtDegrees.
    return std::atan2(up.x, up.y) * 57.29578f;
}
}  // namespace

TEST(GunAiming, TurnsOnlyWithinSixtyDegreesOfStraightUp) {
    struct Case {
        const char* name;
        Vec3 offset;
        bool turns;
    };
    // The limit itself is refused: (173.2, 100) lies exactly 60 degrees to the right and must not
    // turn the gun, while 59 degrees does.
    const Case cases[] = {
        {"59 degrees right", {std::sin(59.0f / 57.29578f) * 200, std::cos(59.0f / 57.29578f) * 200, 0}, true},
        {"30 degrees left", {-100.0f, 173.20508f, 0.0f}, true},
        {"exactly 60 degrees", {173.20508f, 100.0f, 0.0f}, false},
        {"level with the gun", {-150.0f, 0.0f, 0.0f}, false},
        {"below the gun", {0.0f, -80.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        // A new level for each case starts the gun upright, so a refused turn reads as 0 degrees.
        PlayParts level;
        Gun& gun = *level.gun;
        Vec3 target = gun.gameObject().position() + c.offset;
        gun.rotateGun(target);
        Vec3 up = gun.gameObject().up();
        if (c.turns) {
            Vec3 want = c.offset.normalized();
            EXPECT_NEAR(up.x, want.x, 1e-4f) << c.name;
            EXPECT_NEAR(up.y, want.y, 1e-4f) << c.name;
        } else {
            EXPECT_NEAR(degreesOf(gun), 0.0f, 1e-4f) << c.name;
        }
    }
}

TEST(GunAiming, FollowsThePointerThroughTheInputController) {
    PlayParts level;
    Vec3 target = pointerAtDegrees(*level.gun, -40.0f);
    // The feed runs later, at the start of a frame, so it captures its target by value.
    level.next([target](InputFeed& in) { in.pointerDown(target); });
    level.seconds(0.1);
    EXPECT_NEAR(degreesOf(*level.gun), -40.0f, 0.01f);
}

TEST(GunShot, LeavesAlongTheGunAtForceTimesTwoThousandForOneStep) {
    PlayParts level;
    Gun& gun = *level.gun;
    gun.rotateGun(pointerAtDegrees(gun, 20.0f));
    // Taken before the shot, because the reload puts another ball in CurrentBullet.
    Ball& ball = *gun.CurrentBullet();
    // The point passed is the origin, below and left of the gun, yet the ball must leave at the
    // gun's 20 degrees.
    gun.shoot(Vec3{});
    level.frame();
    level.frame();
    Vec2 velocity = ball.gameObject().getComponent<RigidBody>()->velocity();
    // Speed is force times step over mass, and the ball's mass is 1. With the two thousand of the
    // test's name, 10 * 2000 * 0.02 gives 400 units a second.
    float expected = PlayParts::GunForce * Gun::ForceScale * 0.02f;
    EXPECT_NEAR(velocity.length(), expected, expected * 1e-3f);
    EXPECT_NEAR(std::atan2(velocity.x, velocity.y) * 57.29578f, 20.0f, 0.01f);
    EXPECT_NE(ball.gameObject().parent(), gun.BulletTransform.get());
}

TEST(GunReload, BallsInPlaceAtStartThenTheNextMovesUpATenthOfASecondAfterAShot) {
    PlayParts level;
    Gun& gun = *level.gun;
    EXPECT_TRUE(gun.IsGunReady());
    Ball* first = gun.CurrentBullet();
    // Kept so that the reload can be shown to move this same ball up, not make another.
    Ball* second = gun.NextBullet();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetBallColor(), BallColors::Red);
    EXPECT_EQ(second->GetBallColor(), BallColors::Red);
    EXPECT_EQ(first->gameObject().parent(), gun.BulletTransform.get());
    EXPECT_EQ(second->gameObject().parent(), gun.PreBulletTransform.get());

    int shootCues = level.cues(level.audio->cue(SoundCue::Shot));
    gun.shoot(Vec3{});
    EXPECT_FALSE(gun.IsGunReady());
    EXPECT_EQ(level.cues(level.audio->cue(SoundCue::Shot)), shootCues + 1);
    EXPECT_TRUE(gun.BulletTransform->children().empty()) << "the holder is empty until the reload";
    gun.shoot(Vec3{});
    EXPECT_EQ(level.cues(level.audio->cue(SoundCue::Shot)), shootCues + 1) << "a second release in the reload fires nothing";

    // The block has to come after the shot and before the reload ends, or it would not show that a
    // running reload finishes.
    gun.BlockGun();
    level.seconds(0.15);
    EXPECT_TRUE(gun.IsGunReady()) << "a reload started before the block still ends";
    EXPECT_EQ(gun.CurrentBullet(), second);
    EXPECT_EQ(second->gameObject().parent(), gun.BulletTransform.get());
    ASSERT_TRUE(gun.NextBullet());
    EXPECT_EQ(gun.NextBullet()->gameObject().parent(), gun.PreBulletTransform.get());

    // The gun is loaded again, so only the block can stop this shot. A shot would have cleared
    // IsGunReady at once, as it did above.
    gun.shoot(Vec3{});
    gun.rotateGun(pointerAtDegrees(gun, 30.0f));
    EXPECT_TRUE(gun.IsGunReady()) << "blocked: no shot";
    EXPECT_NEAR(degreesOf(gun), 0.0f, 1e-4f) << "blocked: no turn";
}
