/*
 * Plays a level through its start, win, loss, boosters and pause, and checks what the manager
 * shows, stores, logs and sounds. Each case builds its own LevelFixture, forces a situation by
 * placing or clearing balls or by calling the manager, and lets game time run before looking,
 * because several results come only after a delay. Booster counts are static members and outlive a
 * level, so the tests set them themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/LevelFixture.h"
#include "level/BriefNote.h"
#include "ads/InterstitialAds.h"
#include "platform/base/Log.h"
#include "platform/engine/Text.h"
#include "platform/engine/Settings.h"
#include "level/ButtonUI.h"
#include "level/LevelStars.h"
#include "rules/OptionKeys.h"
#include "support/LogCapture.h"

namespace {
// A reference that is not set counts as not shown.
bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// One low row whose balls overlap the deadline (row 18 sits at y ~ 172 on screen).
void lowRow(LevelFixture& level) {
    // Thirteen balls, x from 0 to 12, fill the row, so many of them meet the deadline at the same
    // moment.
    for (int x = 0; x < 13; ++x) level.place(x, 18, BallColors::Blue);
}
}  // namespace

TEST(LevelStart, WritesProgressKeysWithoutOverwriting) {
    {
        // Read with a fallback of -1, so a key the level never wrote cannot pass for a stored 0.
        LevelFixture level;
        Settings& s = level.engine.settings();
        EXPECT_EQ(s.getInt("LevelCleared", -1), 0);
        EXPECT_EQ(s.getInt("LevelClearedCount", -1), 0);
        EXPECT_EQ(s.getInt("LevelLock", -1), 1) << "the level's own number, not its place in the scene list";
        EXPECT_EQ(level.score().scoreTxt->text, "0");
    }
    LevelFixture level;
    Settings& s = level.engine.settings();
    // Loading the level again must leave the 7 in place; a start that wrote its initial value
    // without looking would put 0 back.
    s.setInt("LevelCleared", 7);
    level.engine.loadScene("Level1");
    level.frame();
    EXPECT_EQ(s.getInt("LevelCleared", -1), 7);
}

TEST(LevelWin, ContinueRecordsAHigherClearAndLoadsTheNextScene) {
    struct Case {
        int storedCleared;
        int wantCleared;
        int wantCount;
        int wantLogLines;
    };
    // With 7 stored, this win is no higher, so the value and the count stay and nothing is logged.
    // With 1 stored, the value rises to 3, the count goes from 0 to 1 and one line is logged.
    for (Case c : {Case{7, 7, 0, 0}, Case{1, 3, 1, 1}}) {
        LevelFixture level;
        // An empty scene is enough, since only the name of the scene that becomes active is
        // checked.
        level.engine.addScene("Level2", [](Engine&) {});
        Settings& s = level.engine.settings();
        s.setInt("LevelCleared", c.storedCleared);
        LogCapture log;
        level.manager().LevelCleared();
        level.frame();
        EXPECT_EQ(s.getInt("LevelCleared"), c.wantCleared);
        EXPECT_EQ(s.getInt("LevelClearedCount"), c.wantCount);
        EXPECT_EQ(log.count("level cleared count " + std::to_string(c.wantCount)), c.wantLogLines);
        // The line above counts the exact text; this one counts any line that begins so, which
        // catches an extra line with another number.
        EXPECT_EQ(log.countStartingWith("level cleared count"), c.wantLogLines);
        EXPECT_EQ(level.engine.activeSceneName(), "Level2");
    }
}

TEST(LevelWin, AdvertOnlyAtAnEvenPlaceOfTheSceneListAndAgainEveryFiftySeconds) {
    struct Case {
        const char* scene;  // build index 4, then 5
        int atWin;
        int afterFiftySeconds;
    };
    for (Case c : {Case{"EvenLevel", 1, 2}, Case{"OddLevel", 0, 0}}) {
        LevelFixture level;
        // Both scenes are added in both cases and in the same order, which keeps their build
        // indexes at 4 and 5.
        for (const char* name : {"EvenLevel", "OddLevel"})
            level.engine.addScene(name, [&level](Engine& e) {
                BuildLevelScene(e, level.settings);
                // The postback function is replaced by one that does nothing, so showing an advert
                // here reports to nobody.
                e.createObject("InterstitialAds").addComponent<InterstitialAds>().sendPostback =
                    [](int, int, const std::string&) {};
            });
        level.engine.loadScene(c.scene);
        level.frame();
        LogCapture log;
        level.clearBoard();
        level.frame();
        EXPECT_EQ(log.countStartingWith("Showing Ad: "), c.atWin) << c.scene;
        level.seconds(49.0);
        EXPECT_EQ(log.countStartingWith("Showing Ad: "), c.atWin) << c.scene << ": not again within 50 seconds";
        // 49 and 1.5 seconds make 50.5, just past the fifty-second mark; the scene at the odd
        // index still shows none.
        level.seconds(1.5);
        EXPECT_EQ(log.countStartingWith("Showing Ad: "), c.afterFiftySeconds) << c.scene;
    }
}

TEST(LevelLoss, BoardReachingTheDeadlineLosesOnce) {
    LevelFixture level;
    // Taken before the row is placed, so the loss is measured as exactly one cue more than this.
    int overCues = level.cues(level.audio().cue(SoundCue::GameOver));
    lowRow(level);
    level.seconds(0.1);
    EXPECT_TRUE(level.manager().Ended());
    EXPECT_FALSE(shown(level.manager().gameOverUI)) << "the board turns grey first";
    // The longest the grey sweep may last plus the hold after it, so the screen must be up however
    // many balls were swept.
    level.seconds(GameManager::MaxGreySweepSeconds + GameManager::GreySweepHoldSeconds);
    EXPECT_TRUE(shown(level.manager().gameOverUI));
    EXPECT_EQ(level.cues(level.audio().cue(SoundCue::GameOver)), overCues + 1) << "a whole row at once still loses once";
    EXPECT_TRUE(level.audio().themeMenu->isPlaying());
    EXPECT_FALSE(level.audio().themeGame->isPlaying());
    EXPECT_TRUE(level.pusher().IsPaused());
    EXPECT_TRUE(level.gun().IsBlocked());
    // The balls are still over the deadline and now move lower; the loss must not be counted a
    // second time.
    level.board().PushDown();
    level.seconds(0.1);
    EXPECT_EQ(level.cues(level.audio().cue(SoundCue::GameOver)), overCues + 1);

    // A loss leaves the state at Playing: a touch does not restart the level in place.
    EXPECT_EQ(level.manager().GetGameState(), Common::GameState::Playing);
    // A restart would fill the board anew, and a fired shot that stuck would add a ball, so an
    // equal count speaks against both.
    int balls = level.board().countRemainingBalls();
    level.aimAndRelease(Vec3{225, 600, 0});
    EXPECT_EQ(level.board().countRemainingBalls(), balls);
}

TEST(LevelLoss, FallingAndFlyingBallsPassTheDeadline) {
    LevelFixture level;
    level.clearBoard();
    // One ball stays on the board, because an empty board would win the level.
    level.place(12, 0, BallColors::Blue);
    Ball& low = level.place(6, 16, BallColors::Green);
    // Set falling from two rows above the one that touches the deadline, so it passes the line on
    // its way down.
    low.EffectFallingBall();
    level.gun().shoot(Vec3{});
    level.seconds(1.5);
    EXPECT_FALSE(shown(level.manager().gameOverUI));
}

TEST(LevelBoosters, ButtonsSpendACountOnTheBallInTheGun) {
    // Pointers to members let the bomb and the freeze run through the same steps; count points at
    // the static counter itself.
    struct Case {
        const char* name;
        void (GameManager::*press)();
        int* count;
        BallColors color;
        bool Ball::*flag;
        Ref<Text> GameManager::*text;
        const char* empty;  // the note a press with none left shows
    };
    const Case cases[] = {
        {"bomb", &GameManager::OnBombButtonClick, &GameManager::bombButtonChance, BallColors::Black, &Ball::BombBall,
         &GameManager::bombTxt, "No bombs left"},
        {"freeze", &GameManager::OnFrozenButtonClick, &GameManager::freezeButtonChance, BallColors::White,
         &Ball::FrozenBall, &GameManager::freezeTxt, "No freezes left"},
    };
    for (const Case& c : cases) {
        LevelFixture level;
        GameManager& gm = level.manager();
        // Held from before the press: the booster must change this very ball, not put another in
        // the gun.
        Ball& ball = *level.gun().CurrentBullet();
        // Looks the note up by name on each call and gives an empty string when there is no such
        // object.
        auto note = [&]() -> std::string {
            GameObject* text = level.engine.findByName("BoosterNoteText");
            return text ? text->getComponent<Text>()->text : "";
        };
        *c.count = 0;
        (gm.*c.press)();
        EXPECT_FALSE(level.gun().IsBlocked()) << c.name << ": nothing spent without a booster";
        EXPECT_FALSE(ball.*c.flag) << c.name;
        EXPECT_EQ(note(), c.empty) << c.name << ": but the press is answered";
        level.seconds(BriefNote::Seconds + 0.1);
        EXPECT_EQ(note(), "") << c.name << ": for a moment";

        *c.count = 2;
        (gm.*c.press)();
        EXPECT_EQ(note(), "") << c.name;
        EXPECT_TRUE(level.gun().IsBlocked()) << c.name;
        EXPECT_EQ(ball.GetBallColor(), c.color) << c.name;
        EXPECT_TRUE(ball.*c.flag) << c.name;
        level.frame();
        EXPECT_EQ((gm.*c.text)->text, "1") << c.name;

        // The press has just blocked the gun, so some time passes before the shot.
        level.seconds(0.2);
        level.gun().shoot(Vec3{});
        (gm.*c.press)();
        // The first press took the count from 2 to 1; this one finds no ball in the holder and
        // must leave the 1.
        EXPECT_EQ(*c.count, 1) << c.name << ": an empty holder spends nothing";
        *c.count = 0;
    }
}

// A press on the pause button behind the win screen must not freeze the next level.
TEST(LevelWin, TheLevelsControlsCannotBePressedThroughTheWinScreen) {
    LevelFixture level;
    level.board().ClearBalls();
    // The win screen comes up some time after the board is emptied, not at once.
    level.seconds(2.5);
    ASSERT_TRUE(shown(level.manager().gameWinUI));
    Vec3 pause = LevelLayout::PauseButtonPosition;
    // Press and release go into separate frames, as a real tap would arrive.
    level.next([pause](InputFeed& in) { in.pointerDown(pause); });
    level.frame();
    level.next([pause](InputFeed& in) { in.pointerUp(pause); });
    level.frame();
    // The pause button sets the time scale to 0, so 1 means the tap did not reach it.
    EXPECT_EQ(level.engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(level.manager().PauseScreen->activeInHierarchy());
}

TEST(LevelPause, StopsPushInputAndShotsUntilResumed) {
    // The first number is the seconds between push-downs, so the three seconds spent paused below
    // would otherwise move the board about three times.
    LevelFixture level(LevelProfile{1, 3, 3});
    ButtonUI* ui = level.engine.findObjectOfType<ButtonUI>();
    ASSERT_NE(ui, nullptr);
    ui->PauseButton();
    EXPECT_EQ(level.engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(level.manager().PauseScreen->activeInHierarchy());
    Vec3 pivot = level.board().PivotGrid->localPosition();
    Ball* ball = level.gun().CurrentBullet();
    level.aimAndRelease(Vec3{120.0f, 660.0f, 0.0f});  // on the shade, above the panel
    level.seconds(3.0);
    EXPECT_EQ(level.board().PivotGrid->localPosition(), pivot);
    EXPECT_EQ(level.gun().CurrentBullet(), ball) << "no shot while paused";
    EXPECT_EQ(level.gun().gameObject().up(), (Vec3{0, 1, 0})) << "no turn while paused";

    ui->ResumeButton();
    EXPECT_EQ(level.engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(level.manager().PauseScreen->activeInHierarchy());
    EXPECT_TRUE(level.gun().IsBlocked());
    // The gun is still blocked right after the resume and must be free within 0.15 s; the further
    // 1.1 s then covers one push-down.
    level.seconds(0.15);
    EXPECT_FALSE(level.gun().IsBlocked());
    level.seconds(1.1);
    EXPECT_LT(level.board().PivotGrid->localPosition().y, pivot.y);
}

TEST(LevelWin, TheWinScreenShowsTheStarsEarnedAndANewBestOnlyWhenItIsOne) {
    // Plays one win in a fresh level. The stored records are copied in from keep beforehand and
    // copied back afterwards, which is how one win can be compared with the one before.
    auto winWith = [](Settings* keep, int points, int shots, std::string* stars, std::string* best) {
        LevelFixture level;
        // The most shots allowed for one, two and three stars. Set before the scene is loaded
        // again so that the new level uses them.
        level.settings.starShots = {9, 6, 3};
        level.engine.loadSceneNow("Level1");
        if (keep)
            for (const std::string& key : {OptionKeys::BestScore(1), OptionKeys::FewestShots(1)})
                level.engine.settings().setInt(key, keep->getInt(key));
        level.frame();
        level.score().score = points;
        // Only the shot counter is moved; no ball is fired.
        for (int i = 0; i < shots; ++i) level.manager().OnShootAction();
        level.board().ClearBalls();
        level.seconds(2.2);
        // On failure this returns from the lambda alone, so the caller goes on with whatever stars
        // and best held before.
        ASSERT_TRUE(shown(level.manager().gameWinUI));
        EXPECT_EQ(level.engine.findByName("WinStars")->getComponent<Text>()->text, "\u2606\u2606\u2606")
            << "the stars fill one after another";
        level.seconds(3 * LevelStars::StarStepSeconds + 0.1);
        *stars = level.engine.findByName("WinStars")->getComponent<Text>()->text;
        *best = level.engine.findByName("NewBest")->getComponent<Text>()->text;
        if (keep)
            for (const std::string& key : {OptionKeys::BestScore(1), OptionKeys::FewestShots(1)})
                keep->setInt(key, level.engine.settings().getInt(key));
    };
    Settings kept;
    kept.setInt(OptionKeys::BestScore(1), 0);
    std::string stars, best;
    // A stored 0 points and 99 shots are both beaten by the first win.
    kept.setInt(OptionKeys::FewestShots(1), 99);
    winWith(&kept, 7, 5, &stars, &best);
    EXPECT_EQ(stars, "\u2605\u2605\u2606") << "five shots: within 9 and 6, not 3";
    EXPECT_EQ(best, "New best!");
    EXPECT_EQ(kept.getInt(OptionKeys::BestScore(1)), 7);
    EXPECT_EQ(kept.getInt(OptionKeys::FewestShots(1)), 5);
    winWith(&kept, 50, 8, &stars, &best);
    EXPECT_EQ(stars, "\u2605\u2606\u2606") << "a higher score in more shots earns fewer stars";
    // 50 points beat the stored 7, which is enough for a new best although 8 shots do not beat 5.
    EXPECT_EQ(best, "New best!");
    EXPECT_EQ(kept.getInt(OptionKeys::FewestShots(1)), 5) << "the fewest shots stay";
}
