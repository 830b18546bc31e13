/*
 * Builds levels from layout text and checks the board, the bullet colours and the shot-counted
 * push-downs against that text. The second half registers the real scene list with the puzzle
 * world and wins puzzles there, following the progress keys and the scene that comes next. A win
 * is recorded in the settings as soon as the board is empty, while the move to another scene waits
 * for LevelCleared and one more frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "rules/BoardLayout.h"
#include "rules/ProgressKeys.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "scenes/PuzzleWorld.h"
#include "support/LevelFixture.h"

namespace {

std::shared_ptr<const BoardLayout> Layout(const std::string& text) {
    std::istringstream in(text);
    return std::make_shared<BoardLayout>(ParseLayout(in, "test.txt"));
}

// A level scene built from a layout instead of the profile's random rows.
struct DesignedLevel : LevelFixture {
    // The layout must be in the settings before Level1 is loaded, since the board is filled during
    // that load.
    explicit DesignedLevel(std::shared_ptr<const BoardLayout> layout) {
        settings.layout = std::move(layout);
        engine.loadSceneNow("Level1");
    }
    // Gives -1 both for an empty cell and for a place with no cell, otherwise the number of the
    // ball's colour, which is also the digit used in the layout text.
    int colourAt(int x, int y) {
        GridCell* cell = grid().GetGridCell(x, y);
        Ball* ball = cell ? cell->Ball.get() : nullptr;
        return ball ? static_cast<int>(ball->GetBallColor()) : -1;
    }
};

TEST(DesignedLevel, FillsTheBoardCellForCellAsDrawn) {
    DesignedLevel level(Layout("colours: 4\nboard:\n1 2 3 4 . . . . . . . . 1\n 2 . . . . . . . . . . 3\n"
                               ". P . . . . . . . . . . 4\n"));
    const BoardLayout& layout = *level.settings.layout;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 13; ++x) {
            // Row 1 holds 12 cells and rows 0 and 2 hold 13, so x = 12 in row 1 is skipped.
            if (!HexGrid(13, 30).valid(x, y)) continue;
            const BoardLayout::Cell& cell = layout.at(x, y);
            // A digit expects itself, P expects 0 and a dot expects -1: in row 0, x = 3 gives 4
            // and x = 4 gives -1, and in row 2, x = 1 gives 0.
            const int expected = cell.kind == BoardLayout::Cell::Kind::Colour ? cell.value
                                 : cell.kind == BoardLayout::Cell::Kind::Panda ? 0
                                                                               : -1;
            EXPECT_EQ(level.colourAt(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(level.colourAt(0, 3), -1);
    // Five balls in the first row, two in the second and two in the third, where the P counts as a
    // ball like the others.
    EXPECT_EQ(level.board().countRemainingBalls(), 9);
}

TEST(DesignedLevel, BulletsFromTheBoardAreOnlyColoursStillOnIt) {
    {
    // No red on the board: the two first bullets, red before the fill, take a board colour.
    DesignedLevel level(Layout("bullets: board\ncolours: 5\nboard:\n2 2 2 3 3 3 . . . . . . .\n"));
    // The layout allows five colours but uses only these two, so a bullet drawn from the allowed
    // colours instead of the board would show up here.
    const std::set<int> onBoard{2, 3};
    EXPECT_TRUE(onBoard.count(static_cast<int>(level.gun().CurrentBullet()->GetBallColor())));
    EXPECT_TRUE(onBoard.count(static_cast<int>(level.gun().NextBullet()->GetBallColor())));
    std::set<int> drawn;
    // Many draws, because the final check wants both colours to turn up as well as no other. Each
    // ball is removed before the next is drawn.
    for (int i = 0; i < 200; ++i) {
        Ball* ball = level.board().GenerateBallAsBullet();
        drawn.insert(static_cast<int>(ball->GetBallColor()));
        ball->RemoveBall();
    }
    EXPECT_EQ(drawn, onBoard);
    }

    // Red where red is on the board: the first two stay red, as in the classic rules.
    DesignedLevel red(Layout("bullets: board\ncolours: 3\nboard:\n1 1 2 2 3 3 . . . . . . .\n"));
    EXPECT_EQ(red.gun().CurrentBullet()->GetBallColor(), BallColors::Red);
    EXPECT_EQ(red.gun().NextBullet()->GetBallColor(), BallColors::Red);
}

TEST(DesignedLevel, ShotPressurePushesAfterEveryNShotsAndNeverOnTheClock) {
    DesignedLevel level(Layout("pressure: shots 3\npush: 1\ncolours: 3\nboard:\n"
                               "1 1 2 2 3 3 1 1 2 2 3 3 1\n 2 2 3 3 1 1 2 2 3 3 1 1\n"));
    GameObject& pivot = *level.board().PivotGrid;
    // The starting height; every later height is measured from it, so the pushes add up rather
    // than being checked one by one.
    const float top = pivot.localPosition().y;
    level.seconds(5.0);  // five push-down times of the clock pass
    EXPECT_EQ(pivot.localPosition().y, top);
    const Vec3 farLeft{60, 700, 0};
    for (int shot = 1; shot <= 6; ++shot) {
        level.shoot(farLeft, BallColors::Grey);
        // Integer division: shots 1 and 2 give 0, shots 3 to 5 give 1 and shot 6 gives 2, so the
        // pivot stands 75 lower after the third shot and 150 lower after the sixth.
        const int pushes = shot / 3;
        EXPECT_FLOAT_EQ(pivot.localPosition().y, top - 75.0f * static_cast<float>(pushes)) << "after shot " << shot;
    }
}

// The puzzle world on the real scene list: its own progress keys, none of the classic row's.
struct PuzzleRun : ::testing::Test {
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    void SetUp() override {
        const std::string data = std::string(HEXPOP_SOURCE_DIR) + "/data/";
        RegisterGameScenes(engine, GameConfig{}, LevelTable::Load(data + "levels.csv"),
                           PuzzleWorld::Load(data + "layouts"));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) EngineDriver::runFrame(engine, 1.0 / 60.0);
    }
    // Wins by emptying the board instead of playing; the two frames let the manager notice it and
    // write the progress keys.
    void winNow() {
        GameManager::instance->ballManager->ClearBalls();
        frames(2);
    }
};

TEST_F(PuzzleRun, AWinOpensTheNextPuzzleAndKeepsItsShotsWithoutTouchingTheClassicRow) {
    engine.loadSceneNow("Puzzle2");
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->PuzzleNumber(), 2);
    // A puzzle has no classic level number, which reads as 0.
    EXPECT_EQ(GameManager::instance->LevelNumber(), 0);
    winNow();
    Settings& settings = engine.settings();
    // The fallback is 1, so 3 can only come from a stored value: winning puzzle 2 opens puzzle 3.
    EXPECT_EQ(settings.getInt(ProgressKeys::PuzzleLock, 1), 3);
    EXPECT_TRUE(settings.hasKey(ProgressKeys::PuzzleBestShots(2)));
    EXPECT_FALSE(settings.hasKey(ProgressKeys::LevelLock));
    // The fallback of -1 tells a missing key from a stored zero: the key is there but the puzzle
    // win has not raised it.
    EXPECT_EQ(settings.getInt(ProgressKeys::LevelCleared, -1), 0);
    EXPECT_EQ(settings.getInt(ProgressKeys::LevelClearedCount, -1), 0);

    // Asks for the next scene; the load itself is seen only after the following frame.
    GameManager::instance->LevelCleared();
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "Puzzle3");
    EXPECT_EQ(settings.getInt(ProgressKeys::LevelCleared, -1), 0);
    EXPECT_EQ(settings.getInt(ProgressKeys::LevelClearedCount, -1), 0);
}

TEST_F(PuzzleRun, TheLastPuzzlesContinueLeadsBackToTheSelectScreen) {
    engine.loadSceneNow("Puzzle30");
    winNow();
    GameManager::instance->LevelCleared();
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "_PuzzleMenu");
    // The lock goes one past the last of the 30 puzzles, so a reader of this key must accept a
    // number that has no puzzle.
    EXPECT_EQ(engine.settings().getInt(ProgressKeys::PuzzleLock, 1), 31);
}

}  // namespace
