/*
 * Builds a whole level through LevelFixture and checks the finished scene: which layers collide,
 * where walls and grid land on screen, what a fresh board holds, and how the sound switch and the
 * level plates behave. Each test makes its own fixture, with its own engine, and reads objects
 * back by name, tag or component. Layout figures are in units of a 1080-wide design, scaled by 450
 * / 1080 to the screen.
 */
#include <gtest/gtest.h>

#include "support/LevelFixture.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Text.h"
#include "common/GameLayers.h"

namespace {
int layerOf(const char* name) { return GameLayer(name); }
}  // namespace

TEST(LevelSceneCollisions, OnlyTheMeetingsPlayNeeds) {
    LevelFixture level;
    const Physics& physics = level.engine.physics();
    struct Pair {
        const char* a;
        const char* b;
        bool meet;
    };
    // The false rows matter as much as the true ones: a matrix in which everything collides would
    // pass the true rows alone.
    const Pair pairs[] = {
        {"Bullet", "Ball", true},        {"Bullet", "Panda", true},     {"Bullet", "Wall", true},
        {"Deadline", "Ball", true},      {"Deadline", "Panda", true},   {"FallBall", "Bucket", true},
        {"Bullet", "Bullet", false},     {"Bullet", "Deadline", false}, {"FallBall", "Wall", false},
        {"FallBall", "Deadline", false}, {"NoInteraction", "Bucket", false}, {"NoInteraction", "Bullet", false},
        {"WallForAimingLine", "Bullet", false}, {"Ball", "Bucket", false},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(physics.layersCollide(layerOf(p.a), layerOf(p.b)), p.meet) << p.a << " / " << p.b;
}

TEST(LevelSceneLayout, WallsSitWhereTheShotCentreTurns) {
    LevelFixture level;
    Engine& e = level.engine;
    // Tag and layer do separate jobs: the tag marks the boundary that stops a shot, while the side
    // walls share the Wall layer, so bullets meet them, but must not carry the tag.
    GameObject* ceiling = e.findWithTag("Wall");
    ASSERT_NE(ceiling, nullptr);
    EXPECT_EQ(ceiling->name(), "Ceiling") << "only the boundary above the grid stops a shot";
    for (const char* side : {"LeftWall", "RightWall"}) {
        GameObject* wall = e.findByName(side);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->layer(), layerOf("Wall"));
        EXPECT_FALSE(wall->compareTag("Wall"));
        EXPECT_EQ(wall->getComponent<Collider>()->restitution(), 1.0f);
    }
    Collider* left = e.findByName("AimWallLeft")->getComponent<Collider>();
    // 38 design units come to 38 * 450 / 1080 = 15.83 on screen, and the first cell's 40 units to
    // 16.67.
    EXPECT_NEAR(left->edgeA().x, 38.0f * 450.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(level.board().PivotGrid->lossyScale().x, 450.0f / 1080.0f, 1e-6f);
    EXPECT_NEAR(level.cellOnScreen(0, 0).x, 40.0f * 450.0f / 1080.0f, 1e-3f) << "the grid starts at the left edge";
}

TEST(LevelSceneLayout, OnePushLowersTheBoardOneRowOnScreen) {
    LevelFixture level(LevelProfile{2, 3, 3});
    // Row 0 lies above row 1 and y grows upwards, so the difference is positive: 75 * 450 / 1080 =
    // 31.25.
    const float rowOnScreen = level.cellOnScreen(0, 0).y - level.cellOnScreen(0, 1).y;
    EXPECT_NEAR(rowOnScreen, 31.25f, 1e-3f);
    const float before = level.cellOnScreen(0, 0).y;
    // 2.1 seconds passes the 2-second push interval once and stays short of a second push at 4.
    level.seconds(2.1);
    EXPECT_NEAR(before - level.cellOnScreen(0, 0).y, rowOnScreen, 1e-3f);
}

TEST(LevelSceneContents, FilledBoardLoadedGunAudioAndTexts) {
    LevelFixture level(LevelProfile{14, 5, 3});
    Engine& e = level.engine;
    EXPECT_EQ(level.board().countRemainingBalls(), 63);
    EXPECT_NE(e.findWithTag("CurrentBall"), nullptr);
    // Compares addresses: the holder's first child must be the very object the gun has as its
    // CurrentBullet.
    EXPECT_EQ(e.findWithTag("CurrentBall")->child(0), &level.gun().CurrentBullet()->gameObject());
    GameObject* audio = e.findByName("AudioManager");
    ASSERT_NE(audio, nullptr);
    AudioManager& a = level.audio();
    EXPECT_TRUE(a.isVolumeSound && a.isVolumeMusic && a.isVibrate);
    EXPECT_TRUE(a.themeMenu && a.themeGame);
    for (const SoundCues::Entry& entry : SoundCues::Table) {
        // An assertion, because the next lines dereference the cue.
        ASSERT_TRUE(a.cue(entry.cue)) << entry.clip;
        EXPECT_EQ(a.cue(entry.cue)->clip, entry.clip);
        EXPECT_TRUE(e.audio().clipLength(std::string(entry.clip)) > 0.0f) << entry.clip << " is one of the clips";
    }
    EXPECT_TRUE(a.themeGame->loop);
    EXPECT_EQ(a.cue(SoundCue::LevelStart)->playCount(), 1) << "the level start";
    for (const char* name : {"BucketRed", "BucketBlue", "BucketGreen", "BucketYellow", "BucketCyan", "BucketGrey",
                             "ScoreText", "PandaText", "BombText", "FreezeText", "Deadline", "GameManager", "Score"})
        EXPECT_NE(e.findByName(name), nullptr) << name;
    // The lookup by name passes over inactive objects, so null here means hidden.
    for (const char* hidden : {"PauseScreen", "WinScreen", "GameOverScreen"})
        EXPECT_EQ(e.findByName(hidden), nullptr) << hidden << " starts hidden";
    EXPECT_EQ(level.engine.application().requestedResolution().width, 450);
}

// Every cue sounds when the sound switch is on and none when it is off.
TEST(LevelSceneAudio, TheSoundSwitchMutesEveryCue) {
    LevelFixture level;
    AudioManager& a = level.audio();
    for (bool on : {true, false}) {
        // Sound starts on, so the first pass leaves the switch alone and the second flips it once.
        if (a.isVolumeSound != on) a.ToggleSound();
        for (const SoundCues::Entry& entry : SoundCues::Table) {
            // Read first and compared as a difference, because loading the level has already
            // played LevelStart once.
            const int before = a.cue(entry.cue)->playCount();
            a.Play(entry.cue);
            EXPECT_EQ(a.cue(entry.cue)->playCount(), before + (on ? 1 : 0)) << entry.clip << (on ? " on" : " off");
        }
    }
}

// The level's number on the HUD's plate and on each panel's.
TEST(LevelScenePlates, TheHudAndEveryPanelNameTheLevel) {
    LevelFixture level;
    ASSERT_NE(level.engine.findByName("LevelPlateText"), nullptr);
    EXPECT_EQ(level.engine.findByName("LevelPlateText")->getComponent<Text>()->text, "Level 1");
    for (GameObject* panel : {level.manager().PauseScreen.get(), level.manager().gameWinUI.get(), level.manager().gameOverUI.get()}) {
        // The plate can be found by name only once its panel is active.
        panel->setActive(true);
        const GameObject* plate = level.engine.findByName(panel->name() + " LevelText");
        ASSERT_NE(plate, nullptr) << panel->name();
        EXPECT_EQ(plate->getComponent<Text>()->text, "Level 1") << panel->name();
    }
}
