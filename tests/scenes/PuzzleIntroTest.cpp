#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "level/PuzzleIntro.h"
#include "platform/base/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "scenes/PuzzleScenes.h"
#include "scenes/PuzzleWorld.h"
#include "support/GameDevices.h"
#include "support/LevelFixture.h"

namespace {

const Text* shownText(const Engine& engine, const char* name) {
    const GameObject* object = engine.findByName(name);
    return object ? object->getComponent<Text>() : nullptr;
}

// The real scene list with the shipped puzzles, in German.
struct PuzzleCards : ::testing::Test {
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "puzzle-cards";

    void SetUp() override {
        const std::filesystem::path data = std::filesystem::path(HEXPOP_SOURCE_DIR) / "data";
        RegisterGameScenes(engine, GameConfig{}, LevelTable::Load(data / "levels.csv"), PuzzleWorld::Load(data / "layouts"));
        Translation::Open("hexpop", Translation::Locate(std::filesystem::path(HEXPOP_BINARY).parent_path()));
        Translation::Use("de");
        std::filesystem::create_directories(folder);
    }
    // The chosen board lasts for the run: the next test's "_MyLevel" must not find ours.
    void TearDown() override {
        ChooseMyLevel({});
        Translation::Use("");
    }

    // Plays a board of the player's own with these header lines.
    void playOwn(const std::string& header) {
        const std::filesystem::path file = folder / "own.txt";
        std::ofstream(file) << header << "colours: 2\nboard:\n1 1 2 2 . . . . . . . . .\n";
        ChooseMyLevel(file);
        engine.loadSceneNow("_MyLevel");
    }
};

TEST_F(PuzzleCards, AShippedPuzzleSpeaksThePlayersLanguageAndAPlayersBoardItsOwnWords) {
    engine.loadSceneNow("Puzzle3");
    ASSERT_TRUE(shownText(engine, "PuzzleIntroName"));
    EXPECT_EQ(shownText(engine, "PuzzleIntroName")->text.str(), "Kapp den Stiel");
    EXPECT_EQ(shownText(engine, "PuzzleIntroTeaching")->text.str(),
              "Lass die Kugeln platzen, die andere halten, und alles darunter fällt");

    // The player's words stay as written, even where a shipped puzzle has the same ones.
    playOwn("name: Mirror\nteaches: Both halves match: solve one side and the other follows\n");
    ASSERT_TRUE(shownText(engine, "PuzzleIntroName"));
    EXPECT_EQ(shownText(engine, "PuzzleIntroName")->text.str(), "Mirror");
    EXPECT_EQ(shownText(engine, "PuzzleIntroTeaching")->text.str(), "Both halves match: solve one side and the other follows");

    // A name alone is the card; no name, no card.
    playOwn("name: Only a name\n");
    EXPECT_TRUE(shownText(engine, "PuzzleIntroName"));
    EXPECT_FALSE(shownText(engine, "PuzzleIntroTeaching"));
    playOwn("teaches: words without a name\n");
    EXPECT_FALSE(engine.findByName("PuzzleIntro"));
}

// A level with a card, and the same level without one.
struct CardLevel : LevelFixture {
    explicit CardLevel(bool card) {
        if (card) settings.intro = {"Cut the stem", "Pop the balls that hold others"};
        engine.loadSceneNow("Level1");
    }
    const Text* name() const { return shownText(engine, "PuzzleIntroName"); }
};

TEST(PuzzleIntro, StaysItsTimeThenFadesOutAndGoes) {
    CardLevel level(true);
    level.seconds(PuzzleIntro::ShownSeconds - 0.1);
    ASSERT_TRUE(level.name());
    EXPECT_FLOAT_EQ(level.name()->color.a, 1.0f);
    level.seconds(0.1 + PuzzleIntro::FadeSeconds / 2);
    ASSERT_TRUE(level.name());
    EXPECT_GT(level.name()->color.a, 0.2f);
    EXPECT_LT(level.name()->color.a, 0.8f);
    EXPECT_LT(level.engine.findByName("PuzzleIntro")->getComponent<Image>()->color.a, 0.8f);
    level.seconds(PuzzleIntro::FadeSeconds / 2 + 0.1);
    EXPECT_FALSE(level.engine.findByName("PuzzleIntro"));
}

// What a level's play comes to: the shots, the board, the gun and the game's next number.
struct Outcome {
    int shots;
    int balls;
    BallColors bullet;
    int nextRandom;
    bool operator==(const Outcome&) const = default;
};

// Waits `wait` seconds, fires at `at` and plays on for the card's whole time.
Outcome fireAndPlayOn(CardLevel& level, double wait, Vec3 at) {
    level.seconds(wait);
    level.aimAndRelease(at);
    level.frame();
    const bool cardLeft = level.engine.findByName("PuzzleIntro") != nullptr;
    EXPECT_FALSE(cardLeft) << "after a shot " << wait << " s in";
    level.seconds(PuzzleIntro::ShownSeconds + PuzzleIntro::FadeSeconds);
    return {level.manager().ShotsFired(), level.board().countRemainingBalls(),
            level.gun().CurrentBullet()->GetBallColor(), level.engine.random().range(0, 1 << 30)};
}

// A press on the card aims and fires as anywhere else, the shot takes the card away at
// once, and the game runs as it would have without it, to the game's next random number.
// The levels run one after another: the game manager is the running level's.
TEST(PuzzleIntro, TakesNoPressGoesAtTheFirstShotAndChangesNothingOfTheGame) {
    for (const double wait : {0.5, static_cast<double>(PuzzleIntro::ShownSeconds + PuzzleIntro::FadeSeconds) + 0.5}) {
        Vec3 onTheCard;
        Outcome carded{};
        {
            CardLevel level(true);
            onTheCard = level.engine.findByName("PuzzleIntro")->position();
            carded = fireAndPlayOn(level, wait, onTheCard);
        }
        CardLevel plain(false);
        const Outcome bare = fireAndPlayOn(plain, wait, onTheCard);
        EXPECT_EQ(carded.shots, 1) << wait;
        EXPECT_TRUE(carded == bare) << "the card changed the game when the shot came " << wait << " s in";
    }
}

}  // namespace
