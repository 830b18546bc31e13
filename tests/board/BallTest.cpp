/*
 * Checks a single ball: its colours, the ways it leaves the board, and what it does when it
 * touches something. Most contact tests hand a Contact straight to onContactBegin, which gives an
 * exact place and no physics in between; the last one lets the physics find the contact. A plain
 * shot snaps to a cell through the manager and may explode its group, while a booster takes no
 * cell and knocks down the balls near it. Score, layer and cell change at once, but the ball
 * object is destroyed later, so tests that outlive a ball watch it through a Ref.
 */
#include <gtest/gtest.h>

#include "support/BoardScene.h"
#include "common/GameLayers.h"

namespace {
// Put on the outline before each colour is set; if it is still there afterwards, SetBallColor left
// the outline alone.
constexpr Color Unset{0.25f, 0.5f, 0.75f, 1.0f};

int layerOf(const char* name) { return GameLayer(name); }

Image& imageOf(Ball& ball) { return *ball.gameObject().getComponent<Image>(); }

// A board hanging from the top row around (5, 4), whose cell stays free for a booster
// shot landing there: (5, 3), (4, 3), (4, 4) and (6, 4) are within 100 pixels of it,
// (5, 2), (6, 3), (3, 4) and (7, 4) are not.
void layBoardAroundFiveFour(BoardScene& scene) {
    // Five columns by five rows less the free cell make 24 balls, each with a way up to the top
    // row.
    for (int y = 0; y <= 4; ++y)
        for (int x = 3; x <= 7; ++x)
            if (!(x == 5 && y == 4)) scene.place(x, y, BallColors::Blue);
}

// Only for occupied cells: an empty one holds a null ball, and this dereferences it.
Ball& ballAt(BoardScene& scene, int x, int y) {
    return *scene.manager->GetGridManager()->GetGridCell(x, y)->Ball.get();
}
}  // namespace

// White, None and a value outside the enumeration all fall back to a white tint and keep the
// outline they had. The other colours get an outline worked out from their tint by RimOf.
TEST(BallColour, TintAndOutlineByColour) {
    struct Case {
        BallColors color;
        Color tint;
        bool setsOutline;
    };
    const Case cases[] = {
        {BallColors::Red, {1, 0, 0, 1}, true},
        {BallColors::Blue, {0, 0, 1, 1}, true},
        {BallColors::Green, {0, 1, 0, 1}, true},
        {BallColors::Yellow, {1, 0.92156863f, 0.015686275f, 1}, true},
        {BallColors::Cyan, {0, 1, 1, 1}, true},
        {BallColors::Grey, {0.5f, 0.5f, 0.5f, 1}, true},
        {BallColors::Black, {0, 0, 0, 1}, true},
        {BallColors::White, {1, 1, 1, 1}, false},
        {BallColors::None, {1, 1, 1, 1}, false},
        {static_cast<BallColors>(42), {1, 1, 1, 1}, false},
    };
    BoardScene scene;
    Ball& ball = *scene.manager->instantiateNewBall(BallColors::None);
    for (const Case& c : cases) {
        // One ball serves all cases, so the rim of the case before must be wiped, or an untouched
        // outline could not be told from a newly set one.
        imageOf(ball).outlineColor = Unset;
        ball.SetBallColor(c.color);
        EXPECT_EQ(ball.GetBallColor(), c.color);
        EXPECT_EQ(imageOf(ball).color, c.tint) << static_cast<int>(c.color);
        EXPECT_EQ(imageOf(ball).outlineColor, c.setsOutline ? Ball::RimOf(c.tint) : Unset) << static_cast<int>(c.color);
    }
}

// Samples the layer at 0.15 and 0.25 seconds, on both sides of the change at 0.2, so the test does
// not depend on the exact frame in which the timer fires.
TEST(BallLeavingBoard, NoInteractionForAFifthOfASecondThenFallBall) {
    BoardScene scene;
    scene.emptyGrid();
    Ball& ball = scene.place(3, 2, BallColors::Red);
    ball.EffectFallingBall();
    EXPECT_EQ(ball.gameObject().layer(), layerOf(Common::LAYER_NONE));
    scene.seconds(0.15);
    EXPECT_EQ(ball.gameObject().layer(), layerOf(Common::LAYER_NONE));
    scene.seconds(0.1);
    EXPECT_EQ(ball.gameObject().layer(), layerOf(Common::LAYER_FALLBALL));
}

// Every way off the board ends with the ball gone, each after its own time.
TEST(BallLeavingBoard, EachWayOffTheBoardRemovesTheBallAfterItsTime) {
    struct Case {
        const char* how;
        // A pointer to member, so that one test body can run each of the three ways off the board.
        void (Ball::*leave)();
        double removedAfter;
    };
    for (const Case& c : {Case{"falling", &Ball::EffectFallingBall, 3.0}, Case{"exploding", &Ball::EffectExplodeBall, 3.0},
                          Case{"knocked down by a booster", &Ball::MakeBallFall, 2.5}}) {
        SCOPED_TRACE(c.how);
        BoardScene scene;
        scene.emptyGrid();
        Ball& ball = scene.place(3, 2, BallColors::Red);
        // The ball is destroyed during the test, so its life is read from this Ref and not from
        // the reference above.
        Ref<Ball> ref = ball.gameObject().getRef<Ball>();
        (ball.*c.leave)();
        // Looks a tenth of a second before and after the due time: at 2.9 and 3.1 seconds for a
        // fall or an explosion, at 2.4 and 2.6 for a knock-down.
        scene.seconds(c.removedAfter - 0.1);
        EXPECT_TRUE(ref);
        scene.seconds(0.2);
        EXPECT_FALSE(ref);
    }
}

// No frame runs here, so the score, the dynamic body and the gravity scale must all be set inside
// EffectFallingBall itself.
TEST(BallLeavingBoard, AFallingBallScoresAndDropsUnpushed) {
    BoardScene scene;
    scene.emptyGrid();
    Ball& ball = scene.place(3, 2, BallColors::Red);
    ball.EffectFallingBall();
    EXPECT_EQ(scene.score->score, 1);
    RigidBody& body = *ball.gameObject().getComponent<RigidBody>();
    EXPECT_EQ(body.type(), BodyType::Dynamic);
    EXPECT_EQ(body.gravityScale(), 100.0f);
    EXPECT_FALSE(ball.IsMoving()) << "no push for a plain fall";
}

// Unlike a plain fall, an explosion also pushes the ball. Parent and tag stay as they were, so
// code that looks for balls under the pivot or by tag still meets this one until it is destroyed.
TEST(BallLeavingBoard, AnExplodingBallIsPushedAndStaysABallOnTheBoardsPivot) {
    BoardScene scene;
    scene.emptyGrid();
    Ball& ball = scene.place(3, 2, BallColors::Red);
    ball.EffectExplodeBall();
    EXPECT_TRUE(ball.IsMoving());
    EXPECT_EQ(ball.gameObject().parent(), scene.pivot);
    EXPECT_EQ(ball.gameObject().tag(), Common::TAG_BALL);
}

TEST(BallLeavingBoard, ABoosterKnockDownScoresAndTouchesNothing) {
    BoardScene scene;
    scene.emptyGrid();
    Ball& ball = scene.place(3, 2, BallColors::Red);
    ball.MakeBallFall();
    EXPECT_EQ(ball.gameObject().layer(), layerOf(Common::LAYER_NONE));
    EXPECT_EQ(scene.score->score, 1);
}

// With (4, 0) taken, the free neighbour of (5, 0) nearest the shot is (6, 0), which completes a
// row of three greens. The snap has to come before the explosion, because the group is searched
// from the shot's cell.
TEST(BallContact, PlainShotOnABallSnapsBesideItAndExplodesOnce) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    scene.place(4, 0, BallColors::Green);
    Ball& touched = scene.place(5, 0, BallColors::Green);
    Ball& shot = scene.shot(BallColors::Green, Vec3{530, -60});
    shot.onContactBegin(Contact{&touched.gameObject(), {}});
    // The ball still names its cell after exploding, so this alone does not mean that it is on the
    // board; the count of 0 below shows the cell was emptied.
    EXPECT_EQ(shot.GetGridPosition(), grid.GetGridCell(6, 0));
    EXPECT_EQ(shot.gameObject().tag(), Common::TAG_BALL);
    EXPECT_EQ(shot.gameObject().layer(), layerOf(Common::LAYER_NONE)) << "exploded with its group";
    EXPECT_EQ(scene.audio->cue(SoundCue::Pop)->playCount(), 1);
    EXPECT_EQ(scene.score->score, 3);
    EXPECT_EQ(scene.manager->countRemainingBalls(), 0);
}

// Red beside green is a group of one, so the shot becomes an ordinary ball of the board: static,
// on the ball layer and moved exactly onto its cell.
TEST(BallContact, PlainShotThatExplodesNothingStaysOnTheBoard) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    Ball& touched = scene.place(5, 0, BallColors::Green);
    Ball& shot = scene.shot(BallColors::Red, Vec3{530, -60});
    shot.onContactBegin(Contact{&touched.gameObject(), {}});
    EXPECT_EQ(grid.GetGridCell(6, 0)->Ball.get(), &shot);
    EXPECT_EQ(shot.gameObject().layer(), layerOf(Common::LAYER_BALL));
    EXPECT_EQ(shot.gameObject().getComponent<RigidBody>()->type(), BodyType::Static);
    EXPECT_EQ(shot.gameObject().localPosition(), grid.GetGridCell(6, 0)->Position);
}

TEST(BallContact, PlainShotOnTheTopBoundaryTakesTheNearestTopRowCell) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    GameObject& wall = scene.engine.createObject("Top");
    wall.setTag(Common::TAG_WALL);
    // Far off to the left, so a snap that measured from the wall instead of from the shot would
    // end at the wrong end of the row.
    wall.setLocalPosition(Vec3{-3000, 900});
    Ball& shot = scene.shot(BallColors::Red, Vec3{845, -30});
    shot.onContactBegin(Contact{&wall, {}});
    EXPECT_EQ(shot.GetGridPosition(), grid.GetGridCell(10, 0));
}

// Three contacts that must do nothing: a ball already on the board, a bullet that was never
// pushed, and a fired bullet on a wall without the wall tag. A reaction would show as a changed
// tag, a count other than 2 or a pop.
TEST(BallContact, OnlyAFiredBulletReacts) {
    BoardScene scene;
    scene.emptyGrid();
    Ball& a = scene.place(5, 0, BallColors::Red);
    Ball& b = scene.place(6, 0, BallColors::Red);
    b.onContactBegin(Contact{&a.gameObject(), {}});
    Ball* waiting = scene.manager->GenerateBallAsBullet();  // in the gun, never pushed
    waiting->onContactBegin(Contact{&a.gameObject(), {}});
    Ball& flying = scene.shot(BallColors::Red, Vec3{600, -300});
    GameObject& sideWall = scene.engine.createObject("Side");
    sideWall.setTag("Untagged");
    flying.onContactBegin(Contact{&sideWall, {}});
    EXPECT_EQ(waiting->gameObject().tag(), Common::TAG_BULLET);
    EXPECT_EQ(flying.gameObject().tag(), Common::TAG_BULLET);
    EXPECT_TRUE(flying.IsMoving());
    EXPECT_EQ(scene.manager->countRemainingBalls(), 2);
    EXPECT_EQ(scene.audio->cue(SoundCue::Pop)->playCount(), 0);
}

// Both boosters empty the same cells and score alike. They differ in that a bomb plays its cue and
// spawns the blast, while a freeze turns the balls it hits white. With both flags set the bomb
// wins, and the balls keep their colour.
TEST(BallContact, BoostersKnockDownEveryBallWithinReach) {
    struct Case {
        const char* what;
        bool bomb, freeze;
        bool sounds;
    };
    const Case cases[] = {
        {"bomb", true, false, true},
        {"freeze", false, true, false},
        {"both boosters act as a bomb", true, true, true},
    };
    for (const Case& c : cases) {
        BoardScene scene;
        scene.emptyGrid();
        layBoardAroundFiveFour(scene);
        // Placed exactly on the free cell, so that the distances to the balls around it are those
        // between cell centres.
        Ball& shot = scene.shot(BallColors::Black, scene.manager->GetGridManager()->GetGridCell(5, 4)->Position);
        shot.BombBall = c.bomb;
        shot.FrozenBall = c.freeze;
        // The tag is what lets findWithTag tell whether a blast was spawned and when it has gone.
        shot.blastEffect = Template{"Blast", [](GameObject& o) { o.setTag("Blast"); }};
        Ref<Ball> shotRef = shot.gameObject().getRef<Ball>();
        const Coords reached{{5, 3}, {4, 3}, {4, 4}, {6, 4}};
        std::vector<Ball*> hits;
        // Collected before the contact, since the cells are empty right after it and the balls
        // could no longer be found through the grid.
        for (auto [x, y] : reached) hits.push_back(&ballAt(scene, x, y));
        shot.onContactBegin(Contact{&ballAt(scene, 5, 3).gameObject(), {}});

        EXPECT_EQ(scene.score->score, 5) << c.what << ": four balls and the shot";
        for (std::size_t i = 0; i < hits.size(); ++i) {
            auto [x, y] = reached[i];
            EXPECT_FALSE(scene.manager->GetGridManager()->IsOccupiedBall(x, y)) << c.what << ": the cell empties at once";
            EXPECT_FALSE(hits[i]->IsOnBoard()) << c.what;
            EXPECT_EQ(hits[i]->gameObject().layer(), layerOf(Common::LAYER_NONE)) << c.what;
            EXPECT_EQ(hits[i]->GetBallColor(), c.bomb ? BallColors::Blue : BallColors::White) << c.what;
        }
        // Checked before any frame runs, so this tests the reach alone and not the later search
        // for unsupported balls.
        for (auto [x, y] : Coords{{5, 2}, {6, 3}, {3, 4}, {7, 4}})
            EXPECT_EQ(ballAt(scene, x, y).gameObject().layer(), layerOf(Common::LAYER_BALL)) << c.what;
        EXPECT_TRUE(scene.manager->isExploded) << c.what;
        EXPECT_EQ(scene.audio->cue(SoundCue::Bomb)->playCount(), c.sounds ? 1 : 0) << c.what;
        EXPECT_EQ(scene.engine.findWithTag("Blast") != nullptr, c.sounds) << c.what;
        EXPECT_EQ(scene.manager->GetGridManager()->GetGridCell(5, 4)->Ball.get(), nullptr) << c.what;
        scene.frame();
        EXPECT_FALSE(shotRef) << c.what;
        scene.seconds(1.05);
        EXPECT_EQ(scene.engine.findWithTag("Blast"), nullptr) << c.what << ": the blast lasts a second";
        // Together with the 1.05 seconds above this passes the 2.5 seconds after which a
        // knocked-down ball is removed, so neither its fall nor its removal may score again. The
        // other 20 balls keep their hold on the top row; had one fallen, it would have added a
        // point.
        scene.seconds(1.5);
        EXPECT_EQ(scene.score->score, 5) << c.what << ": a knocked-down ball scores once";
    }
}

// A booster acts only on touching a ball. At the top boundary it goes without a blast, a sound or
// a point, and the ball at (5, 0) stays.
TEST(BallContact, BoosterOnTheTopBoundaryIsSimplyRemoved) {
    for (bool bomb : {true, false}) {
        BoardScene scene;
        scene.emptyGrid();
        scene.place(5, 0, BallColors::Blue);
        GameObject& wall = scene.engine.createObject("Top");
        wall.setTag(Common::TAG_WALL);
        Ball& shot = scene.shot(BallColors::Black, Vec3{440, -40});
        shot.BombBall = bomb;
        shot.FrozenBall = !bomb;
        Ref<Ball> ref = shot.gameObject().getRef<Ball>();
        shot.onContactBegin(Contact{&wall, {}});
        // The shot is destroyed by the end of this frame, not inside the contact call, so the Ref
        // is read after it.
        scene.frame();
        EXPECT_FALSE(ref);
        EXPECT_EQ(scene.score->score, 0);
        EXPECT_EQ(scene.audio->cue(SoundCue::Bomb)->playCount(), 0);
        EXPECT_TRUE(scene.manager->GetGridManager()->IsOccupiedBall(5, 0));
    }
}

TEST(BallContact, FiredShotSnapsWhenThePhysicsSeesItTouchABall) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    scene.place(4, 0, BallColors::Blue);
    scene.place(5, 0, BallColors::Blue);
    Ball& shot = scene.shot(BallColors::Red, Vec3{500, -400});
    RigidBody& body = *shot.gameObject().getComponent<RigidBody>();
    // Without gravity the shot climbs in a straight line. From 400 units below the top at 900
    // units a second it needs less than half a second to get there.
    body.setGravityScale(0.0f);
    body.setVelocity(Vec2{0, 900});
    // The tag turns from bullet to ball when the shot snaps, which ends the loop. The limit of 60
    // frames makes a missed contact fail the checks below instead of looping without end.
    for (int frame = 0; frame < 60 && shot.gameObject().compareTag(Common::TAG_BULLET); ++frame) scene.frame();
    EXPECT_EQ(shot.gameObject().tag(), Common::TAG_BALL);
    // The shot comes from below, so it takes the cell under the two blue balls. Being red it
    // explodes nothing, and the count becomes 3.
    EXPECT_EQ(shot.GetGridPosition(), grid.GetGridCell(5, 1));
    EXPECT_EQ(body.type(), BodyType::Static);
    EXPECT_EQ(scene.manager->countRemainingBalls(), 3);
}
