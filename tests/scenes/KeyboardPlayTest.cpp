#include <gtest/gtest.h>

#include "support/KeyPresses.h"
#include "support/LevelFixture.h"

namespace {
std::pair<int, int> cellOf(const Ref<Ball>& ball) {
    if (!ball || !ball->GetGridPosition()) return {-1, -1};
    return {ball->GetGridPosition()->X, ball->GetGridPosition()->Y};
}

// A board of blue balls along the top row, and a red ball in the gun.
void layOut(LevelFixture& level) {
    level.clearBoard();
    for (int x = 0; x < 13; ++x) level.place(x, 0, BallColors::Blue);
    level.gun().CurrentBullet()->SetBallColor(BallColors::Red);
}
}  // namespace

// The same shot by keys and by the pointer: the gun turned by keys and fired with Space
// lands where a pointer held in that direction and released sends it.
TEST(KeyboardAiming, AKeyShotLandsWhereThePointerShotInTheSameDirectionLands) {
    Vec3 direction;
    std::pair<int, int> keyCell;
    {
        // One level at a time: the gun and the manager are the running level's.
        LevelFixture keys;
        keys.frameSeconds = 0.02;
        keys.frame();
        layOut(keys);
        holdFor(keys, Key::Right, 9);
        direction = keys.gun().gameObject().up();
        EXPECT_TRUE(!keys.aimLine().lineSegments.empty() && keys.aimLine().lineSegments[0]->activeSelf())
            << "the aiming line shows while keys aim";
        Ref<Ball> shot = keys.gun().CurrentBullet()->gameObject().getRef<Ball>();
        press(keys, Key::Space);
        keys.frame();
        release(keys, Key::Space);
        keys.seconds(0.6);
        EXPECT_FALSE(keys.aimLine().lineSegments[0]->activeSelf()) << "firing hides the line";
        keyCell = cellOf(shot);
    }
    LevelFixture pointer;
    pointer.frameSeconds = 0.02;
    pointer.frame();
    layOut(pointer);
    Vec3 gunAt = pointer.gun().gameObject().position();
    Ref<Ball> shot = pointer.gun().CurrentBullet()->gameObject().getRef<Ball>();
    pointer.shoot(gunAt + direction * 300.0f, BallColors::Red);
    EXPECT_NEAR(pointer.gun().gameObject().up().x, direction.x, 1e-5f);
    EXPECT_NE(keyCell, std::make_pair(-1, -1));
    EXPECT_EQ(keyCell, cellOf(shot));
}

