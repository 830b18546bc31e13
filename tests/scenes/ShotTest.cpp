#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/json/EventTrace.h"
#include "support/LevelFixture.h"
#include "common/GameLayers.h"

namespace {
int layerOf(const char* name) { return GameLayer(name); }

constexpr Vec3 StraightUp{225.0f, 600.0f, 0.0f};

// Collects the event trace of a level without writing a file.
struct TraceLines {
    std::vector<EventTrace::Fields> lines;
    EventTrace& trace;
    explicit TraceLines(LevelFixture& level) : trace(level.engine.service<EventTrace>()) {
        trace.listen([this](const EventTrace::Fields& line) { lines.push_back(line); });
    }
    ~TraceLines() { trace.listen(nullptr); }
    std::vector<EventTrace::Fields> of(const std::string& kind) const {
        std::vector<EventTrace::Fields> out;
        for (const auto& l : lines)
            if (l["event"] == kind) out.push_back(l);
        return out;
    }
};

// Rows 0 to 4 full, in colours from `colourOf(x, y)`.
template <class ColourOf>
void fillFiveRows(LevelFixture& level, ColourOf colourOf) {
    level.clearBoard();
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x < 13; ++x)
            if (level.grid().IsValidGridPosition(x, y)) level.place(x, y, colourOf(x, y));
}

void fireBomb(LevelFixture& level) {
    GameManager::bombButtonChance = 1;
    level.manager().OnBombButtonClick();
    level.seconds(0.2);
    level.aimAndRelease(StraightUp);
    level.seconds(0.6);
}

// Where the shot ball ended up on the board, or (-1, -1) if it is not on it.
std::pair<int, int> cellOf(const Ref<Ball>& ball) {
    if (!ball || !ball->GetGridPosition()) return {-1, -1};
    return {ball->GetGridPosition()->X, ball->GetGridPosition()->Y};
}
}  // namespace

TEST(ShotLanding, SnapsBesideTheBallItTouchedAndJoinsTheBoard) {
    LevelFixture level;
    level.clearBoard();
    for (int x = 0; x < 13; ++x) level.place(x, 0, BallColors::Blue);
    Ref<Ball> shot = level.shoot(StraightUp, BallColors::Red).gameObject().getRef<Ball>();
    ASSERT_TRUE(shot);
    // Straight up from x = 225 the shot touches (6, 0) and is nearer (6, 1) than (5, 1).
    EXPECT_EQ(cellOf(shot), std::make_pair(6, 1));
    EXPECT_EQ(level.grid().GetGridCell(6, 1)->Ball.get(), shot.get());
    EXPECT_TRUE(shot->gameObject().compareTag(Common::TAG_BALL));
    EXPECT_EQ(shot->gameObject().layer(), layerOf(Common::LAYER_BALL));
    EXPECT_EQ(shot->gameObject().getComponent<RigidBody>()->type(), BodyType::Static);
    EXPECT_EQ(level.score().score, 0);
}

TEST(ShotLanding, ThreeOfAColourExplodeScoreThreeAndPlaySuccessOnce) {
    LevelFixture level;
    level.clearBoard();
    for (int x = 0; x < 13; ++x) level.place(x, 0, x == 6 || x == 7 ? BallColors::Red : BallColors::Blue);
    int before = level.cues(level.audio().cue(SoundCue::Pop));
    Ref<Ball> shot = level.shoot(StraightUp, BallColors::Red).gameObject().getRef<Ball>();
    EXPECT_EQ(level.score().score, 3);
    EXPECT_EQ(level.cues(level.audio().cue(SoundCue::Pop)), before + 1);
    EXPECT_FALSE(level.grid().IsOccupiedBall(6, 0));
    EXPECT_FALSE(level.grid().IsOccupiedBall(7, 0));
    EXPECT_FALSE(level.grid().IsOccupiedBall(6, 1));
    EXPECT_EQ(level.board().countRemainingBalls(), 11);
}

TEST(ShotLanding, UnheldBallsFallScoreAndTheirBucketAddsTheSecondPoint) {
    LevelFixture level;
    level.clearBoard();
    // Black has no bucket, so the group's points stay at one each; the green ball that
    // hangs from it drops straight into the green bucket (150..225 px).
    level.place(4, 0, BallColors::Black);
    level.place(5, 0, BallColors::Black);
    Ref<Ball> green = level.place(4, 1, BallColors::Green).gameObject().getRef<Ball>();
    level.place(12, 0, BallColors::Blue);
    // Straight up the shot meets the ceiling and takes the free top cell (6, 0).
    level.shoot(StraightUp, BallColors::Black);
    EXPECT_EQ(level.score().score, 4) << "three explode, one falls";
    level.seconds(1.8);
    EXPECT_FALSE(green) << "caught by its bucket before its own 3-second removal";
    EXPECT_EQ(level.score().score, 5);
    EXPECT_EQ(level.board().countRemainingBalls(), 1);
}

TEST(ShotLanding, BoosterShotsKnockDownTheBallsAroundWhereTheyLand) {
    struct Case {
        const char* name;
        void (GameManager::*press)();
        int* count;
        int bombCues;
    };
    const Case cases[] = {
        {"bomb", &GameManager::OnBombButtonClick, &GameManager::bombButtonChance, 1},
        {"freeze", &GameManager::OnFrozenButtonClick, &GameManager::freezeButtonChance, 0},
    };
    for (const Case& c : cases) {
        LevelFixture level;
        level.clearBoard();
        for (int x = 0; x < 13; ++x) level.place(x, 0, BallColors::Blue);
        *c.count = 1;
        (level.manager().*c.press)();
        level.seconds(0.2);
        Ref<Ball> shot = level.gun().CurrentBullet()->gameObject().getRef<Ball>();
        level.aimAndRelease(StraightUp);
        level.seconds(0.6);
        EXPECT_FALSE(shot) << c.name << ": the booster ball is spent where it lands";
        EXPECT_GE(level.score().score, 3) << c.name << ": a point for every ball knocked down";
        // Knocked-down balls leave their cells at once: (6, 0) and (7, 0) lie within
        // 100 px of the landing point; (3, 0) and (10, 0) do not.
        EXPECT_FALSE(level.grid().IsOccupiedBall(6, 0)) << c.name;
        EXPECT_FALSE(level.grid().IsOccupiedBall(7, 0)) << c.name;
        EXPECT_TRUE(level.grid().IsOccupiedBall(3, 0)) << c.name;
        EXPECT_TRUE(level.grid().IsOccupiedBall(10, 0)) << c.name;
        EXPECT_EQ(level.cues(level.audio().cue(SoundCue::Bomb)), c.bombCues) << c.name;
        *c.count = 0;
    }
}

TEST(ShotLanding, SameCellAtTwentyAndSixtyFramesASecond) {
    // Aimed at the left wall: the shot rebounds once and lands by the balls of row 3.
    const Vec3 leftward{60.0f, 330.0f, 0.0f};
    std::vector<std::pair<int, int>> landed;
    for (double fps : {60.0, 20.0}) {
        LevelFixture level;
        level.frameSeconds = 1.0 / fps;
        level.clearBoard();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 13; ++x)
                if (level.grid().IsValidGridPosition(x, y)) level.place(x, y, static_cast<BallColors>(1 + (x + y) % 2 * 2));
        Ref<Ball> shot = level.shoot(leftward, BallColors::Grey).gameObject().getRef<Ball>();
        landed.push_back(cellOf(shot));
        ASSERT_NE(landed.back(), std::make_pair(-1, -1)) << fps << " fps";
        EXPECT_EQ(level.board().countRemainingBalls(), 51) << fps << " fps: one ball more, none lost";
    }
    EXPECT_EQ(landed[0], landed[1]);
    EXPECT_EQ(landed[0].second, 4) << "below the lowest row, not through it";
}

// The bomb's centre is where the shot first touched the board, not where the physics
// step would have bounced it to: every ball within 100 px of that point goes, no other.
TEST(BoosterLanding, ABombKnocksDownEveryBallWithinReachOfWhereItTouched) {
    LevelFixture level;
    fillFiveRows(level, [](int x, int y) { return (x + y) % 2 ? BallColors::Blue : BallColors::Green; });
    // Straight up from x = 225 the shot's centre meets (6, 4), 225 - x pixels to its side,
    // when the centres are two radii apart.
    const Vec3 touched = level.cellOnScreen(6, 4);
    const float reach = 2.0f * LevelLayout::BallRadiusOnScreen;
    const float side = 225.0f - touched.x;
    const Vec3 touch{225.0f, touched.y - std::sqrt(reach * reach - side * side), 0.0f};
    std::set<std::pair<int, int>> within;
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x < 13; ++x)
            if (level.grid().IsOccupiedBall(x, y) && Vec3::Distance(level.cellOnScreen(x, y), touch) <= 100.0f)
                within.insert({x, y});

    TraceLines trace(level);
    fireBomb(level);
    auto knocked = trace.of("knock_down");
    ASSERT_EQ(knocked.size(), 1u);
    EXPECT_EQ(knocked[0]["by"], "bomb");
    std::set<std::pair<int, int>> taken;
    for (const auto& cell : knocked[0]["cells"]) taken.insert({cell[0].get<int>(), cell[1].get<int>()});
    EXPECT_EQ(taken, within);
    for (auto [x, y] : taken) EXPECT_FALSE(level.grid().IsOccupiedBall(x, y)) << x << "," << y;
}

// Within the 2.5 s that knocked-down balls take to go, a shot into the hole finds a cell,
// and balls that have left the board never explode or score again.
TEST(BoosterLanding, AShotIntoTheHoleSnapsAndKnockedDownBallsScoreOnce) {
    LevelFixture level;
    // Black has no bucket, so every ball that leaves the board scores exactly one point.
    fillFiveRows(level, [](int, int) { return BallColors::Black; });
    const int balls = level.board().countRemainingBalls();
    TraceLines trace(level);
    fireBomb(level);
    const auto knocked = trace.of("knock_down");
    ASSERT_EQ(knocked.size(), 1u);
    const EventTrace::Fields hole = knocked[0]["cells"];
    level.shoot(StraightUp, BallColors::Black);
    const auto snaps = trace.of("snap");
    ASSERT_EQ(snaps.size(), 1u) << "the shot into the hole snapped";
    const EventTrace::Fields cell = snaps[0]["cell"];
    EXPECT_NE(std::find(hole.begin(), hole.end(), cell), hole.end())
        << "settled where a knocked-down ball was: " << cell.dump() << " of " << hole.dump();
    level.seconds(3.5);
    // The bomb, the shot and the board's balls: one point for each that left.
    EXPECT_EQ(level.score().score, balls + 2 - level.board().countRemainingBalls());
}

// The aiming line's promise, checked against real shots over one board: a block of five
// rows on the left, three rows on the right and an empty chimney between them up to the
// ceiling. Every shot settles in the cell the line foresaw.
TEST(AimTruth, EveryShotSettlesInTheCellTheLineForesaw) {
    struct Case {
        const char* what;
        float degrees;  // from straight up, positive to the right
        int rebounds;
        bool ceiling;
    };
    const Case cases[] = {
        {"straight up the chimney to the ceiling", 0.0f, 0, true},
        {"straight at the left block", -14.0f, 0, false},
        {"straight at the right block", 20.0f, 0, false},
        {"one rebound", -45.0f, 1, false},
        {"one rebound on the right", 50.0f, 1, false},
        {"two rebounds", 58.0f, 2, false},
        {"two rebounds on the left", -57.0f, 2, false},
    };
    auto layBoard = [](LevelFixture& level) {
        level.clearBoard();
        for (int y = 0; y <= 4; ++y)
            for (int x = 0; x <= 4; ++x) level.place(x, y, (x + y) % 2 ? BallColors::Blue : BallColors::Green);
        for (int y = 0; y <= 2; ++y)
            for (int x = 8; x < 13; ++x)
                if (level.grid().IsValidGridPosition(x, y))
                    level.place(x, y, (x + y) % 2 ? BallColors::Blue : BallColors::Green);
    };
    auto check = [](LevelFixture& level, Vec2 direction, const std::string& what) {
        const Vec3 target{level.gun().gameObject().position().xy() + direction * 240.0f};
        TraceLines trace(level);
        level.shoot(target, BallColors::Red);
        const auto shots = trace.of("shot");
        const auto snaps = trace.of("snap");
        ASSERT_EQ(shots.size(), 1u) << what;
        ASSERT_EQ(snaps.size(), 1u) << what << ": the shot settled";
        EXPECT_EQ(shots[0]["predicted"], snaps[0]["cell"]) << what;
    };
    for (const Case& c : cases) {
        LevelFixture level;
        layBoard(level);
        const float radians = c.degrees * 3.14159265f / 180.0f;
        const Vec2 direction{std::sin(radians), std::cos(radians)};
        level.gun().rotateGun(Vec3{level.gun().gameObject().position().xy() + direction * 240.0f});
        ShotPath path = level.aimLine().path();
        EXPECT_EQ(static_cast<int>(path.points.size()) - 2, c.rebounds) << c.what;
        EXPECT_EQ(path.ceiling(), c.ceiling) << c.what;
        check(level, direction, c.what);
    }

    // Grazing: the shot's centre passes one and a half radii beside the lowest ball of
    // the left block, where a thin ray would slip by, and its edge touches that ball.
    LevelFixture level;
    layBoard(level);
    const float r = LevelLayout::BallRadiusOnScreen;
    const Vec2 gun = level.gun().gameObject().position().xy();
    const Vec2 ball = level.cellOnScreen(4, 4).xy();
    const Vec2 direction = (ball + Vec2{1.5f * r, 0.0f} - gun).normalized();
    const Vec2 toBall = ball - gun;
    const float across = std::abs(toBall.x * direction.y - toBall.y * direction.x);
    ASSERT_GT(across, r);
    ASSERT_LT(across, 2.0f * r);
    level.gun().rotateGun(Vec3{gun + direction * 240.0f});
    EXPECT_EQ(level.aimLine().path().touched, &level.grid().GetGridCell(4, 4)->Ball->gameObject());
    check(level, direction, "grazing the lowest ball of the left block");
}
