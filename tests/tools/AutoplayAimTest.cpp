/*
 * Checks the automatic player against a real level run without a window: whether a traced shot
 * lands where it was foreseen, whether a held bomb is kept until the board is low, and whether the
 * early-stopping choice of direction equals a full sweep. The first two tests run frames so that
 * input and play change the game, while the third only questions a still board.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/AutoPlayer.h"
#include "tools/AutoplayAim.h"
#include "tools/AutoplayPointer.h"
#include "board/BallManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "board/Ball.h"
#include "level/Deadline.h"
#include "level/GameManager.h"
#include "level/Gun.h"
#include "scenes/LevelScene.h"
#include "support/GameDevices.h"
#include "platform/engine/EngineDriver.h"
#include "support/FreshGameState.h"

namespace {
constexpr double Frame = 1.0 / 60.0;

// The booster reset is the first member, so it clears the counts before the engine starts and
// again after the engine is gone.
struct Level {
    FreshGameState fresh;
    Engine engine;
    explicit Level(std::uint64_t seed) : engine(options(seed), HeadlessGameDevices()) {
        engine.addScene("Level", [](Engine& e) { BuildLevelScene(e, LevelSceneSettings{{14, 5, 3}, 0, nullptr}); });
        engine.loadSceneNow("Level");
        for (int i = 0; i < 10; ++i) EngineDriver::runFrame(engine, Frame);
    }
    static EngineOptions options(std::uint64_t seed) {
        return EngineOptions::Headless(seed);
    }
    Gun& gun() { return *engine.findObjectOfType<Gun>(); }
    BallManager& board() { return *engine.findObjectOfType<BallManager>(); }
    // Builds the aim from the scene as it stands now. Cell (0,0) must hold a ball, because its
    // collider gives the radius, scaled to its size in the world.
    AutoplayAim aim() {
        const GridManager& grid = *board().GetGridManager();
        const GameObject& anyBall = grid.GetGridCell(0, 0)->Ball->gameObject();
        const float radius = anyBall.getComponent<Collider>()->radius() * anyBall.lossyScale().x;
        return AutoplayAim(engine.physics(), {gun().gameObject().position().xy(), board().PivotGrid.get(), &grid,
                                              radius, engine.findObjectOfType<Deadline>()->gameObject().position().y, &board()});
    }
};
}  // namespace

// The player is only as good as its idea of where a shot ends up: straight shots, shots
// off one wall and shots off both must settle in the cell it foresaw.
TEST(AutoplayAimPrediction, ShotsSettleInTheCellThePlayerForesaw) {
    Level level(3);
    AutoplayPointer finger;
    EngineDriver::addFrameHook(level.engine, [&finger](Engine& e) { finger.feed(e.time().frameCount(), EngineDriver::input(e)); });
    // One level serves all seven angles, so each shot meets the board the earlier ones left and
    // the aim is built again each time. Zero degrees points straight up and positive angles lean
    // right: 25 gives a direction of about (0.42, 0.91).
    for (float degrees : {0.0f, -12.0f, 25.0f, -40.0f, 52.0f, -57.0f, 8.0f}) {
        const float radians = degrees * 3.14159265f / 180.0f;
        const Vec2 direction{std::sin(radians), std::cos(radians)};
        AutoplayAim aim = level.aim();
        std::optional<AutoplayAim::Touch> touch = aim.trace(direction);
        ASSERT_TRUE(touch) << degrees << " degrees meets nothing";
        std::optional<AutoplayBoard::Cell> foreseen = aim.settle(*touch);
        ASSERT_TRUE(foreseen) << degrees;

        Ball* shot = level.gun().CurrentBullet();
        ASSERT_NE(shot, nullptr);
        Ref<Ball> shotRef = shot->gameObject().getRef<Ball>();
        const long start = level.engine.time().frameCount();
        finger.aim(start, Vec3{level.gun().gameObject().position().xy() + direction * 240.0f});
        // Waits up to 120 frames, or two seconds, until the finger has finished its gesture and
        // the ball has a cell. Waiting for the ball alone could leave the gesture unfinished when
        // the next angle starts.
        for (int i = 0; i < 120 && shotRef && (finger.busy() || !shotRef->GetGridPosition()); ++i)
            EngineDriver::runFrame(level.engine, Frame);
        const GridCell* landed = shotRef ? shotRef->GetGridPosition() : nullptr;
        ASSERT_NE(landed, nullptr) << degrees << " degrees never settled";
        EXPECT_EQ((AutoplayBoard::Cell{landed->X, landed->Y}), *foreseen)
            << degrees << " degrees: foreseen " << foreseen->x << "," << foreseen->y << ", landed " << landed->X << ","
            << landed->Y;
        for (int i = 0; i < 15; ++i) EngineDriver::runFrame(level.engine, Frame);
    }
}

TEST(AutoplayBooster, SpendsAHeldBombOnceTheBoardNearsTheDeadline) {
    Level level(5);
    // Comes after the level is built, because building it clears the booster counts.
    GameManager::Bomb();
    AutoPlayer player(AutoPlayer::Mode::OneLevel);
    player.attach(level.engine);
    for (int i = 0; i < 60; ++i) EngineDriver::runFrame(level.engine, Frame);
    EXPECT_EQ(GameManager::bombButtonChance, 1) << "a board far from the line is played with plain shots";

    // Eleven rows down: the lowest balls hang two rows above the deadline.
    for (int push = 0; push < 11; ++push) GameManager::instance->OnPushDown();
    // Ends once the bomb is spent or after one second, so a player that never uses it fails the
    // check below instead of looping forever.
    for (int i = 0; i < 60 && GameManager::bombButtonChance > 0; ++i) EngineDriver::runFrame(level.engine, Frame);
    EXPECT_EQ(GameManager::bombButtonChance, 0);
}

// The choice stops early once a shot is worth the best landing of all; it must still be the
// whole sweep's choice: the first direction of the highest worth, on boards of several seeds
// and for every colour.
TEST(AutoplayAimChoice, StoppingEarlyChoosesWhatTheWholeSweepChooses) {
    for (std::uint64_t seed : {1u, 3u, 7u, 11u}) {
        Level level(seed);
        // No frame runs after this for the seed, so the sweep and best() judge the same board.
        AutoplayAim aim = level.aim();
        for (int colour = 1; colour <= 3; ++colour) {
            std::optional<AutoplayAim::Shot> swept;
            const int steps = static_cast<int>(2.0f * AutoplayAim::MaxDegrees / AutoplayAim::StepDegrees);
            for (int i = 0; i <= steps; ++i) {
                // Each angle is worked out from its index rather than by adding up steps, so
                // rounding errors do not pile up before the exact comparison below.
                const float radians =
                    (-AutoplayAim::MaxDegrees + AutoplayAim::StepDegrees * static_cast<float>(i)) * (3.14159265f / 180.0f);
                const Vec2 direction{std::sin(radians), std::cos(radians)};
                std::optional<AutoplayAim::Touch> touch = aim.trace(direction);
                if (!touch) continue;
                const double worth = aim.value(*touch, colour, nullptr);
                // The strict comparison keeps the first of equals: worths of 3, 5 and 5 leave the
                // second direction chosen.
                if (!swept || worth > swept->value) swept = AutoplayAim::Shot{direction, worth, std::nullopt};
            }
            std::optional<AutoplayAim::Shot> chosen = aim.best(colour, nullptr);
            ASSERT_TRUE(swept && chosen) << "seed " << seed << ", colour " << colour;
            EXPECT_EQ(chosen->value, swept->value) << "seed " << seed << ", colour " << colour;
            EXPECT_EQ(chosen->direction, swept->direction) << "seed " << seed << ", colour " << colour;
        }
    }
}
