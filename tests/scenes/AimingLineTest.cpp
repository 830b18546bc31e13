#include <gtest/gtest.h>

#include "support/LevelFixture.h"
#include "platform/engine/Image.h"

namespace {
int shownSegments(const AimingShotLine& line) {
    int n = 0;
    for (const auto& s : line.lineSegments)
        if (s && s->activeSelf()) ++n;
    return n;
}

bool ringShown(LevelFixture& level) { return level.aimLine().landingRing->activeSelf(); }
}  // namespace

// The path follows the shot's centre, so it ends two radii short of the centre of the
// ball the shot touches.
TEST(AimingLinePath, StraightAtABallIsOneSegmentEndingWhereTheShotTouches) {
    LevelFixture level;
    level.clearBoard();
    level.place(6, 0, BallColors::Blue);
    Vec3 ball = level.cellOnScreen(6, 0);
    level.gun().rotateGun(ball);
    ShotPath path = level.aimLine().path();
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_NEAR(path.points[1].x, ball.x, 1.0f);
    EXPECT_NEAR(path.points[1].y, ball.y - 2.0f * LevelLayout::BallRadiusOnScreen, 1.0f);
    EXPECT_EQ(path.touched, &level.grid().GetGridCell(6, 0)->Ball->gameObject());
    level.aimLine().calculateLineBasedPhysics();
    EXPECT_EQ(shownSegments(level.aimLine()), 1);
    EXPECT_EQ(level.aimLine().lineSegments.size(), 2u);
    EXPECT_TRUE(ringShown(level));
}

TEST(AimingLinePath, ReboundsAtTheShotCentresTurningLine) {
    LevelFixture level;
    level.clearBoard();
    for (int x = 0; x < 13; ++x) level.place(x, 0, BallColors::Blue);
    level.gun().rotateGun(Vec3{60.0f, 330.0f, 0.0f});
    ShotPath path = level.aimLine().path();
    ASSERT_EQ(path.points.size(), 3u);
    EXPECT_NEAR(path.points[1].x, LevelLayout::AimWallLeft, 1e-3f);
    Vec2 in = (path.points[1] - path.points[0]).normalized();
    Vec2 out = (path.points[2] - path.points[1]).normalized();
    EXPECT_NEAR(out.x, -in.x, 1e-3f);
    EXPECT_NEAR(out.y, in.y, 1e-3f);
    level.aimLine().calculateLineBasedPhysics();
    EXPECT_EQ(shownSegments(level.aimLine()), 2);
    EXPECT_EQ(level.aimLine().lineSegments.size(), 3u);
}

// A near-vertical aim past every ball still shows its path: up to a radius under the
// boundary above the grid, never through it into the score bar.
TEST(AimingLinePath, PastEveryBallItEndsUnderTheCeiling) {
    LevelFixture level;
    level.clearBoard();
    level.place(0, 0, BallColors::Blue);
    ShotPath path = level.aimLine().path();
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_TRUE(path.ceiling());
    EXPECT_NEAR(path.points[1].y, LevelLayout::BoardOrigin.y - LevelLayout::BallRadiusOnScreen, 1.0f);
    level.aimLine().calculateLineBasedPhysics();
    EXPECT_EQ(shownSegments(level.aimLine()), 1);
    EXPECT_TRUE(ringShown(level));
    std::optional<ShotGuide> guide = level.aimLine().guide();
    ASSERT_TRUE(guide && guide->ceiling && guide->predicted);
    EXPECT_EQ(guide->predicted->Y, 0);
}

TEST(AimingLineSegment, CentredThirtyThreeWideAsLongAsTheStep) {
    LevelFixture level;
    AimingShotLine& line = level.aimLine();
    line.prepareLines(1);
    GameObject& segment = *line.lineSegments[0];
    line.drawTextureBasedLine(segment, Vec2{0, 0}, Vec2{0, 100});
    EXPECT_EQ(segment.localPosition(), (Vec3{0, 50, 0}));
    EXPECT_EQ(segment.getComponent<Image>()->size, (Vec2{33, 100}));
    EXPECT_TRUE(segment.activeSelf());
    EXPECT_TRUE(segment.compareTag(Common::TAG_TRAJECTORY));
}

TEST(AimingLineRelease, HidesThePathAndFiresOnce) {
    LevelFixture level;
    int shots = level.cues(level.audio().cue(SoundCue::Shot));
    const Vec3 target{200.0f, 600.0f, 0.0f};
    level.next([target](InputFeed& in) { in.pointerDown(target); });
    level.seconds(0.1);
    EXPECT_GT(shownSegments(level.aimLine()), 0);
    level.next([target](InputFeed& in) { in.pointerUp(target); });
    level.frame();
    EXPECT_EQ(shownSegments(level.aimLine()), 0);
    EXPECT_FALSE(ringShown(level));
    EXPECT_EQ(level.cues(level.audio().cue(SoundCue::Shot)), shots + 1);
}

// A press belongs to where it began: one that begins on the pause button neither turns
// the gun, shows the line nor fires, held or slid off; one that begins in play fires
// where it is let go, over the pause button too.
TEST(AimingLineRelease, APressBelongsToTheButtonOrThePlayWhereItBegan) {
    const Vec3 pause = LevelLayout::PauseButtonPosition;
    const Vec3 play{150.0f, 600.0f, 0.0f};
    struct Case {
        const char* name;
        Vec3 down;
        Vec3 up;
        bool plays;   // turns the gun, shows the line while held, fires at the release
        bool pauses;
    };
    const Case cases[] = {
        {"held on the button", pause, pause, false, true},
        {"slid off the button", pause, play, false, false},
        {"slid from play onto the button", play, pause, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFixture level;
        level.frame();
        const Vec3 heading = level.gun().gameObject().up();
        const int shots = level.cues(level.audio().cue(SoundCue::Shot));
        level.next([&](InputFeed& in) { in.pointerDown(c.down); });
        level.seconds(0.1);
        level.next([&](InputFeed& in) { in.pointerMove(c.up); });
        level.seconds(0.2);
        EXPECT_EQ(shownSegments(level.aimLine()) > 0, c.plays);
        EXPECT_EQ((level.gun().gameObject().up() - heading).length() > 1e-3f, c.plays);
        level.next([&](InputFeed& in) { in.pointerUp(c.up); });
        level.frame();
        EXPECT_EQ(level.cues(level.audio().cue(SoundCue::Shot)), shots + (c.plays ? 1 : 0));
        EXPECT_EQ(level.engine.time().timeScale() == 0.0f, c.pauses);
        level.seconds(0.3);
        if (!c.plays) {
            EXPECT_LT((level.gun().gameObject().up() - heading).length(), 1e-3f) << "nor after the release";
        }
    }
}
