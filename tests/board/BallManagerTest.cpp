/*
 * Fills, shoots at, empties and lowers a board through its manager, then reads the result from the
 * grid, the score, the sound cues and the log. Each test builds its own BoardScene, so no state
 * passes from one to the next. Balls arrive by InitBalls, which draws them at random, or by
 * emptyGrid and place, which lay an exact pattern. An explosion leaves isExploded set, and that
 * flag keeps the check for unsupported balls running in later frames. Removed balls are gone only
 * after frames have run, so tests that wait for this hold a Ref.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/BoardScene.h"
#include "platform/base/Random.h"
#include "common/GameLayers.h"
#include "support/LogCapture.h"

namespace {
int layerOf(const char* name) { return GameLayer(name); }

// Lays a red group of three at (4, 0), (5, 0) and the shot at (6, 0), and explodes it.
Ball& explodeTopRowTriple(BoardScene& scene) {
    scene.place(4, 0, BallColors::Red);
    scene.place(5, 0, BallColors::Red);
    Ball& shot = scene.place(6, 0, BallColors::Red);
    scene.manager->ExplodeSameColorBall(shot);
    // The reference is still good here although the ball has exploded: it leaves the board at
    // once, but its object lives on for a while.
    return shot;
}
}  // namespace

TEST(BoardFill, FillsEveryValidCellOfTheRows) {
    struct Case {
        int rows, balls;
    };
    // Rows hold 13 and 12 cells in turn, starting with 13. Five rows give 3 * 13 + 2 * 12 = 63
    // balls, thirty give 15 * 25 = 375, and three give 13 + 12 + 13 = 38.
    for (Case c : {Case{5, 63}, Case{30, 375}, Case{1, 13}, Case{3, 38}}) {
        BoardScene scene;
        scene.manager->InitBalls(LevelProfile{5, c.rows, 3});
        std::vector<Ball*> balls = scene.ballsOnBoard();
        EXPECT_EQ(static_cast<int>(balls.size()), c.balls) << c.rows << " rows";
        // Pandas count as remaining balls too, so the count equals the number of valid cells
        // whatever the draw gave.
        EXPECT_EQ(scene.manager->countRemainingBalls(), c.balls);
        for (Ball* ball : balls) {
            const GridCell* cell = ball->GetGridPosition();
            GameObject& o = ball->gameObject();
            // The name joins column and row without a separator, so the cell (8, 0) gives Ball_80.
            EXPECT_EQ(o.name(), "Ball_" + std::to_string(cell->X) + std::to_string(cell->Y));
            EXPECT_EQ(o.localPosition(), cell->Position);
            EXPECT_EQ(o.parent(), scene.pivot);
            EXPECT_EQ(o.getComponent<RigidBody>()->type(), BodyType::Static);
            bool panda = o.layer() == layerOf(Common::LAYER_PANDA);
            if (panda) {
                EXPECT_EQ(ball->GetBallColor(), BallColors::None);
                EXPECT_GE(cell->X, 2);
                EXPECT_LE(cell->X, 5);
                EXPECT_GE(cell->Y, 3);
            } else {
                EXPECT_GE(static_cast<int>(ball->GetBallColor()), 1);
                EXPECT_LE(static_cast<int>(ball->GetBallColor()), 3);
            }
            // With one or three rows the last row is 2 at most, and pandas start at row 3, so such
            // a board must have none.
            EXPECT_FALSE(panda && c.rows < 4) << "no panda above row 3";
        }
    }
}

// Replays the fill's random draws beside it, so the order and the number of draws are part of what
// is checked, not just the colours that come out.
TEST(BoardFill, DrawsPandaCellThenColourForEveryCell) {
    BoardScene scene;
    scene.manager->InitBalls(LevelProfile{5, 12, 8});
    // Starts from the engine's own seed, which matches only while nothing draws from the engine's
    // generator before the fill. One extra draw anywhere earlier shifts every cell after it.
    Random replay(scene.engine.options().seed);
    GridManager& grid = *scene.manager->GetGridManager();
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 12; ++y) {
            // A cell that is not valid uses up no draws. Columns are the outer loop and rows the
            // inner one, as in the fill.
            if (!grid.IsValidGridPosition(x, y)) continue;
            int a = replay.range(2, 6);
            int b = replay.range(3, 7);
            bool panda = x == a && y == b;
            // The upper bound of range is not included: a is 2 to 5 and b is 3 to 6. The cell (3,
            // 4) becomes a panda only when its own draw is a = 3 and b = 4. A panda draws no
            // colour, so it takes two numbers from the generator where a coloured ball takes
            // three.
            auto expected = panda ? BallColors::None : static_cast<BallColors>(replay.range(1, 9));
            Ball* ball = grid.GetGridCell(x, y)->Ball.get();
            ASSERT_NE(ball, nullptr);
            EXPECT_EQ(ball->GetBallColor(), expected) << x << "," << y;
            EXPECT_EQ(ball->gameObject().layer() == layerOf(Common::LAYER_PANDA), panda) << x << "," << y;
        }
}

// The first fill decides the rows and colours for good. The second profile asks for 9 rows and 8
// colours, yet the board again gets 2 rows, 13 + 12 = 25 balls, in colours 1 and 2.
TEST(BoardFill, LaterFillsKeepTheGridAndItsNumbers) {
    BoardScene scene;
    scene.manager->InitBalls(LevelProfile{5, 2, 2});
    GridManager* grid = scene.manager->GetGridManager();
    scene.manager->ClearBalls();
    scene.manager->InitBalls(LevelProfile{5, 9, 8});
    EXPECT_EQ(scene.manager->GetGridManager(), grid);
    EXPECT_EQ(scene.manager->GetNumberOfInitRow(), 2);
    EXPECT_EQ(scene.manager->countRemainingBalls(), 25);
    for (Ball* ball : scene.ballsOnBoard()) EXPECT_LE(static_cast<int>(ball->GetBallColor()), 2);
}

TEST(BoardBullets, RedBeforeTheFirstFillThenTheLevelsColours) {
    BoardScene scene;
    Ball* first = scene.manager->GenerateBallAsBullet();
    EXPECT_EQ(first->GetBallColor(), BallColors::Red);
    EXPECT_EQ(first->gameObject().tag(), Common::TAG_BULLET);
    EXPECT_EQ(first->gameObject().layer(), layerOf(Common::LAYER_BULLET));
    EXPECT_EQ(first->gameObject().localPosition(), (Vec3{-1000, 0, 0}));
    scene.manager->InitBalls(LevelProfile{5, 3, 3});
    std::map<BallColors, int> seen;
    // The map sorts by colour value, so its first and last keys with a size of three show that
    // just colours 1 to 3 turned up. Sixty draws leave almost no chance of missing one of them.
    for (int i = 0; i < 60; ++i) ++seen[scene.manager->GenerateBallAsBullet()->GetBallColor()];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, BallColors::Red);
    EXPECT_EQ(seen.rbegin()->first, BallColors::Green);
}

TEST(BoardExplosion, ThreeOfAColourExplodeAndTheirHangersFall) {
    BoardScene scene;
    scene.emptyGrid();
    Ball& hanger = scene.place(4, 1, BallColors::Blue);  // hangs from (4, 0) and (5, 0)
    scene.place(9, 0, BallColors::Green);
    Ball& shot = explodeTopRowTriple(scene);
    EXPECT_TRUE(scene.manager->isExploded);
    EXPECT_EQ(scene.audio->cue(SoundCue::Pop)->playCount(), 1);
    // One point for each of the three red balls and one for the hanger. The green ball hangs from
    // the top row itself, so it stays and is the one left in the count below.
    EXPECT_EQ(scene.score->score, 4);
    EXPECT_EQ(scene.manager->countRemainingBalls(), 1);
    EXPECT_EQ(shot.gameObject().layer(), layerOf(Common::LAYER_NONE));
    EXPECT_EQ(hanger.gameObject().layer(), layerOf(Common::LAYER_NONE));
    EXPECT_EQ(hanger.gameObject().getComponent<RigidBody>()->type(), BodyType::Dynamic);
}

TEST(BoardExplosion, APairNeverExplodes) {
    BoardScene scene;
    scene.emptyGrid();
    // Set beforehand to show that a shot which explodes nothing clears the flag, rather than
    // merely leaving it alone.
    scene.manager->isExploded = true;
    scene.place(5, 0, BallColors::Red);
    Ball& shot = scene.place(6, 0, BallColors::Red);
    scene.manager->ExplodeSameColorBall(shot);
    EXPECT_FALSE(scene.manager->isExploded);
    EXPECT_EQ(scene.audio->cue(SoundCue::Pop)->playCount(), 0);
    EXPECT_EQ(scene.manager->GetGridManager()->GetGridCell(6, 0)->Ball.get(), &shot);
    EXPECT_EQ(scene.score->score, 0);
}

// Clearing is judged by all that remains, pandas included: a panda left in the top row holds the
// callback back. The count also shows that removing three balls together reports an empty board
// once, not once per ball.
TEST(BoardExplosion, ClearCallbackOnceAndNotWhileAPandaHangs) {
    for (bool panda : {false, true}) {
        BoardScene scene;
        scene.emptyGrid();
        int cleared = 0;
        scene.manager->RegisterEventClearBall([&] { ++cleared; });
        if (panda) scene.placePanda(0, 0);
        explodeTopRowTriple(scene);
        EXPECT_EQ(cleared, panda ? 0 : 1) << (panda ? "panda left" : "board empty");
    }
}

// The first half removes a support while isExploded is set, and the ball below falls without
// another shot. The second half does the same after a shot that exploded nothing, and the ball
// below stays where it is.
TEST(BoardExplosion, SupportCheckRunsEveryStepUntilAShotExplodesNothing) {
    BoardScene scene;
    scene.emptyGrid();
    Ball& top = scene.place(1, 0, BallColors::Blue);
    Ball& hanging = scene.place(1, 1, BallColors::Blue);
    explodeTopRowTriple(scene);
    top.RemoveBall();  // a booster's way: the cell is never emptied
    // No manager call is made here: the frames alone must notice that (1, 1) has lost its support.
    // After them top no longer refers to a living ball.
    scene.seconds(0.1);
    EXPECT_FALSE(scene.manager->GetGridManager()->IsOccupiedBall(1, 1));
    EXPECT_EQ(hanging.gameObject().layer(), layerOf(Common::LAYER_NONE));

    Ball& top2 = scene.place(10, 0, BallColors::Blue);
    scene.place(10, 1, BallColors::Blue);
    Ball& lone = scene.place(3, 0, BallColors::Green);
    scene.manager->ExplodeSameColorBall(lone);
    EXPECT_FALSE(scene.manager->isExploded);
    top2.RemoveBall();
    scene.seconds(0.2);
    EXPECT_TRUE(scene.manager->GetGridManager()->IsOccupiedBall(10, 1));
    // A direct call changes nothing either, since the flag is tested inside FallBall and not only
    // by whoever calls it each step.
    scene.manager->FallBall();
    EXPECT_TRUE(scene.manager->GetGridManager()->IsOccupiedBall(10, 1)) << "FallBall follows the flag";
}

TEST(BoardSnap, TopBoundarySnapUsesTheShotsOwnPlace) {
    BoardScene scene;
    scene.pivot->setLocalPosition(Vec3{12, 790});
    scene.pivot->setLocalScale(Vec3{450.0f / 1080.0f, 450.0f / 1080.0f, 1});
    GridManager& grid = scene.emptyGrid();
    scene.place(7, 0, BallColors::Blue);
    Ball* bullet = scene.manager->GenerateBallAsBullet();
    // Without a parent the shot has world coordinates, as a fired one does, so the snap has to
    // convert them into the pivot's scaled space. At a scale of 450 / 1080, the 610 board units
    // across shrink to about 254.
    bullet->gameObject().setParent(nullptr);
    bullet->gameObject().setPosition(scene.pivot->transformPoint(Vec3{610, -20}));
    // The point handed in lies far from the board on purpose. Were it used for the distance, the
    // left end of the row would win instead of (8, 0).
    ASSERT_TRUE(scene.manager->AssignBulletToGrid(*bullet, Vec3{-5000, 3000}));
    EXPECT_EQ(bullet->GetGridPosition(), grid.GetGridCell(8, 0)) << "(7, 0) is taken";
    EXPECT_EQ(bullet->gameObject().parent(), scene.pivot);
    EXPECT_EQ(bullet->gameObject().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(bullet->gameObject().localPosition(), grid.GetGridCell(8, 0)->Position);
    EXPECT_EQ(bullet->gameObject().name(), "Ball_80");
}

TEST(BoardSnap, NeighbourSnapTakesTheFreeNeighbourNearestTheShot) {
    BoardScene scene;
    GridManager& grid = scene.emptyGrid();
    Ball& touched = scene.place(5, 0, BallColors::Blue);
    scene.place(5, 1, BallColors::Blue);
    Ball* bullet = scene.manager->GenerateBallAsBullet();
    bullet->gameObject().setLocalPosition(Vec3{420, -110});  // nearest (5, 1), which is taken
    // This overload searches around the touched cell only. With (5, 1) taken, (4, 1) is the
    // closest free one left for a shot below the row.
    ASSERT_TRUE(scene.manager->AssignBulletToGrid(*bullet, touched.GetGridPosition()));
    EXPECT_EQ(bullet->GetGridPosition(), grid.GetGridCell(4, 1));
}

TEST(BoardSnap, NoFreeCellRemovesTheShotAndSaysSo) {
    BoardScene scene;
    scene.emptyGrid();
    for (int x = 0; x < 13; ++x) scene.place(x, 0, BallColors::Blue);
    LogCapture log;
    Ball* bullet = scene.manager->GenerateBallAsBullet();
    Ref<Ball> ref = bullet->gameObject().getRef<Ball>();
    // Row 1 is empty, yet the snap fails, because a shot at the top boundary can take only a cell
    // of the top row. The caller must not go on using the ball after a false result.
    EXPECT_FALSE(scene.manager->AssignBulletToGrid(*bullet, Vec3{}));
    log.stop();
    scene.frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.lines, std::vector<std::string>{"snap found no free cell: shot ball removed"});
    EXPECT_EQ(scene.manager->countRemainingBalls(), 13);
}

TEST(BoardPushDown, LowersThePivotAndResetRestoresIt) {
    BoardScene scene;
    scene.pivot->setLocalPosition(Vec3{12, 790});
    // Called after the pivot is placed, so that (12, 790) is the place Reset comes back to. The
    // three pushes of 75 lower it by 225, to 565.
    scene.manager->onStart();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(scene.manager->PushDown(), 75.0f);
    EXPECT_EQ(scene.pivot->localPosition(), (Vec3{12, 790 - 225}));
    scene.manager->Reset();
    EXPECT_EQ(scene.pivot->localPosition(), (Vec3{12, 790}));
}

TEST(BoardRestart, ClearBallsDestroysEveryBallAndEmptiesEveryCell) {
    BoardScene scene;
    scene.manager->ClearBalls();  // no grid yet: nothing to do
    scene.manager->InitBalls(LevelProfile{5, 4, 4});
    // Plain pointers would dangle after the clear; a Ref turns false once its ball is destroyed.
    std::vector<Ref<Ball>> balls;
    for (Ball* b : scene.ballsOnBoard()) balls.push_back(b->gameObject().getRef<Ball>());
    scene.manager->ClearBalls();
    EXPECT_EQ(scene.manager->countRemainingBalls(), 0);
    // The cells are empty as soon as ClearBalls returns, but the ball objects need this frame to
    // go.
    scene.frame();
    for (const Ref<Ball>& b : balls) EXPECT_FALSE(b);
    scene.manager->ClearBalls();
    EXPECT_EQ(scene.manager->countRemainingBalls(), 0);
}
