/*
 * Checks the aiming line in a whole level: the path computed from the gun, the segments shown for
 * it, and their removal when the shot is released. The path tests clear the board, lay a few balls
 * and, where needed, turn the gun before asking for the path, since it starts at the gun and
 * follows its up direction. They then let the line draw itself and count the active segments.
 */
#include <gtest/gtest.h>

#include "support/LevelFixture.h"
#include "platform/engine/Image.h"

namespace {
// Counts active segments only, because the list also holds hidden or empty ones: a path of one
// step leaves two entries, a path of two leaves three.
int shownSegments(const AimingShotLine& line) {
    int n = 0;
    for (const auto& s : line.lineSegments)
        if (s && s->activeSelf()) ++n;
    return n;
}

std::vector<Vec2> pathFromGun(LevelFixture& level) {
    GameObject& gun = level.gun().gameObject();
    return level.aimLine().raycastRecursive({gun.position().xy(), gun.up().xy().normalized()});
}
}  // namespace

TEST(AimingLinePath, StraightAtABallIsOneSegment) {
    LevelFixture level;
    level.clearBoard();
    level.place(6, 0, BallColors::Blue);
    Vec3 ball = level.cellOnScreen(6, 0);
    level.gun().rotateGun(ball);
    std::vector<Vec2> path = pathFromGun(level);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_NEAR(path[0].x, ball.x, 1.0f);
    // The path ends where the line meets the ball's lower edge, one radius below its centre.
    EXPECT_NEAR(path[0].y, ball.y - LevelLayout::BallRadiusOnScreen, 1.0f);
    level.aimLine().calculateLineBasedPhysics();
    EXPECT_EQ(shownSegments(level.aimLine()), 1);
    EXPECT_EQ(level.aimLine().lineSegments.size(), 2u);
}

TEST(AimingLinePath, ReboundsAtTheShotCentresTurningLine) {
    LevelFixture level;
    level.clearBoard();
    // A full top row, so the rebounding line meets a ball wherever it arrives.
    for (int x = 0; x < 13; ++x) level.place(x, 0, BallColors::Blue);
    level.gun().rotateGun(Vec3{60.0f, 330.0f, 0.0f});
    std::vector<Vec2> path = pathFromGun(level);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path[0].x, LevelLayout::AimWallLeft, 1e-3f);
    Vec2 in = (path[0] - level.gun().gameObject().position().xy()).normalized();
    Vec2 out = (path[1] - path[0]).normalized();
    // A mirror at an upright wall flips the sideways part of the direction and keeps the upward
    // part.
    EXPECT_NEAR(out.x, -in.x, 1e-3f);
    EXPECT_NEAR(out.y, in.y, 1e-3f);
    level.aimLine().calculateLineBasedPhysics();
    EXPECT_EQ(shownSegments(level.aimLine()), 2);
    EXPECT_EQ(level.aimLine().lineSegments.size(), 3u);
}

TEST(AimingLinePath, NothingInTheWayDrawsNothing) {
    LevelFixture level;
    level.clearBoard();
    // The only ball stands in the corner, off the line of the unturned gun.
    level.place(0, 0, BallColors::Blue);
    EXPECT_TRUE(pathFromGun(level).empty());
    level.aimLine().calculateLineBasedPhysics();
    EXPECT_EQ(shownSegments(level.aimLine()), 0);
}

TEST(AimingLineSegment, CentredThirtyThreeWideAsLongAsTheStep) {
    LevelFixture level;
    AimingShotLine& line = level.aimLine();
    line.prepareLines(1);
    GameObject& segment = *line.lineSegments[0];
    line.drawTextureBasedLine(segment, Vec2{0, 0}, Vec2{0, 100});
    // The segment sits at the midpoint of its ends, (0 + 100) / 2 = 50, and its height is their
    // distance.
    EXPECT_EQ(segment.localPosition(), (Vec3{0, 50, 0}));
    EXPECT_EQ(segment.getComponent<Image>()->size, (Vec2{33, 100}));
    EXPECT_TRUE(segment.activeSelf());
    EXPECT_TRUE(segment.compareTag(Common::TAG_TRAJECTORY));
}

TEST(AimingLineRelease, HidesThePathAndFiresOnce) {
    LevelFixture level;
    // Counted before the press, so that the release has to add exactly one.
    int shots = level.cues(level.audio().shoot);
    const Vec3 target{200.0f, 600.0f, 0.0f};
    level.next([target](Input& in) { in.pointerDown(target); });
    level.seconds(0.1);
    EXPECT_GT(shownSegments(level.aimLine()), 0);
    level.next([target](Input& in) { in.pointerUp(target); });
    level.frame();
    EXPECT_EQ(shownSegments(level.aimLine()), 0);
    EXPECT_EQ(level.cues(level.audio().shoot), shots + 1);
}
