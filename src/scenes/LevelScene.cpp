/*
 * Puts a whole level together: layers and gravity first, then the playfield, the manager and its
 * screens, and last the score, stars and effects. The playfield and the screens are built without
 * knowing each other, and this code joins them by handing refs to the game manager and the score.
 * What differs between levels comes in through the settings.
 */
#include "scenes/LevelScene.h"

#include "scenes/SceneWidgets.h"

#include "board/BallManager.h"
#include "common/GameLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Text.h"
#include "level/Deadline.h"
#include "level/Gun.h"
#include "level/InputController.h"
#include "level/Pusher.h"
#include "level/GameManager.h"
#include "scenes/Backdrop.h"
#include "scenes/LevelPlayfield.h"
#include "scenes/LevelScreens.h"
#include "scenes/PuzzleIntroCard.h"
#include "scenes/SceneAudio.h"
#include "scenes/SceneWidgets.h"
#include "common/BoardEffects.h"
#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "scenes/LevelLayout.h"
#include "level/LevelStars.h"
#include "common/Score.h"
#include "scenes/ObjectNames.h"

namespace {
// Balls leaving the board have a gravity scale of 100: they fall at 981 pixels per second squared.
constexpr Vec2 LevelGravity{0.0f, -9.81f};
}  // namespace

// Runs once on a fresh scene. The layers and their collision table are set before any object with
// a collider is made.
void BuildLevelScene(Engine& engine, const LevelSceneSettings& settings) {
    DefineGameLayers(engine.layers());
    ApplyLevelCollisionTable(engine);
    engine.physics().setGravity(LevelGravity);
    AddLevelBackdrop(engine, settings.backgroundSet);

    LevelPlayfield field = LevelPlayfield::Build(engine);
    AddAudioManager(engine, LevelAudio);

    // Started before the score, so the board is full when the score counts its pandas.
    GameObject& managerObject = engine.createObject(ObjectNames::GameManager);
    GameManager& manager = managerObject.addComponent<GameManager>();
    LevelScreens screens = LevelScreens::Build(engine, manager);

    manager.SetLevelProfile(settings.profile);
    manager.NextScene = settings.nextScene;
    // Passed on even when null, which stands for a classic level with the profile's rows.
    field.board->SetLayout(settings.layout);
    // Only a designed board replaces the pusher's own number of shots per push; a classic level
    // keeps it.
    if (settings.layout) field.pusher->ShotsPerPush = settings.layout->shotsPerPush;
    manager.gameWinUI = screens.win->ref();
    manager.gameOverUI = screens.gameOver->ref();
    manager.PauseScreen = screens.pause->ref();
    manager.aimLine = field.aimLine->ref();
    manager.ballManager = field.board->gameObject().getRef<BallManager>();
    manager.inputController = field.input->gameObject().getRef<InputController>();
    for (const BoosterKind& booster : BoosterKinds)
        manager.BoosterText(booster.kind) = screens.boosterCounts[IndexOf(booster.kind)]->gameObject().getRef<Text>();
    manager.gun = field.gun->gameObject().getRef<Gun>();
    manager.pusher = field.pusher->gameObject().getRef<Pusher>();
    manager.deadline = field.deadline->gameObject().getRef<Deadline>();

    GameObject& scoreObject = engine.createObject("Score");
    Score& score = scoreObject.addComponent<Score>();
    // The score writes to two places: the bar during play and, through the final texts, the
    // results on a panel.
    score.scoreTxt = screens.score->gameObject().getRef<Text>();
    score.pandaTxt = screens.pandas->gameObject().getRef<Text>();
    score.finalTxt = screens.finalScore->gameObject().getRef<Text>();
    score.finalPandaTxt = screens.finalPandas->gameObject().getRef<Text>();
    // Sits on the win panel itself, so its ref for the manager can be taken only after this line.
    LevelStars& stars = screens.win->addComponent<LevelStars>();
    stars.level = manager.LevelNumber();
    stars.starShots = settings.starShots;
    stars.starsTxt = screens.winStars->gameObject().getRef<Text>();
    stars.newBestTxt = screens.newBest->gameObject().getRef<Text>();
    manager.levelStars = screens.win->getRef<LevelStars>();
    AddPuzzleIntroCard(engine, *screens.hud, settings.intro);
    SceneWidgets::AddMenuFocus(engine, true, true);
    BoardEffects& effects = engine.createObject("BoardEffects").addComponent<BoardEffects>();
    // The landing ring is exactly one ball across on screen, 80 x 450 / 1080 = 33.3 pixels, so its
    // width serves as the ball's size for effects drawn outside the scaled board.
    effects.ballSize = LevelLayout::LandingRingSize.x;
    effects.round = ArtBook::picture(ArtNames::Ball);
    effects.dot = ArtBook::picture(ArtNames::AimSegment);
    effects.plain = ArtBook::picture(ArtNames::White);
}
