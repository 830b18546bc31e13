#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/BallManager.h"
#include "board/GridManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/RigidBody.h"
#include "level/AimingShotLine.h"
#include "board/Ball.h"
#include "level/Deadline.h"
#include "level/GameManager.h"
#include "level/Gun.h"
#include "level/InputController.h"
#include "level/Pusher.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelScene.h"
#include "rules/OptionKeys.h"
#include "common/AudioManager.h"
#include "common/Score.h"
#include "support/GameDevices.h"
#include "platform/engine/EngineDriver.h"
#include "support/FreshGameState.h"

using Common::BallColors;

// A headless level scene at build index 3 (three empty scenes stand before it, the
// last named "_LevelMenu" so the back key has somewhere to go). Input fed with `next`
// reaches the engine in the following frame, after the frame has begun.
struct LevelFixture {
    FreshGameState fresh;
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    LevelSceneSettings settings;
    std::vector<std::function<void(InputFeed&)>> pending;
    double frameSeconds = 1.0 / 60.0;

    explicit LevelFixture(LevelProfile profile = LevelProfile{14, 3, 3}) {
        settings.profile = profile;
        for (const char* name : {"_StartMenu", "Main Menu", "_LevelMenu"}) engine.addScene(name, [](Engine&) {});
        engine.addScene("Level1", [this](Engine& e) { BuildLevelScene(e, settings); });
        EngineDriver::addFrameHook(engine, [this](Engine& e) {
            for (auto& feed : pending) feed(EngineDriver::input(e));
            pending.clear();
        });
        // The first-run guide holds the level while it shows; its own tests meet it.
        engine.settings().setInt(OptionKeys::GuideDone, 1);
        engine.loadSceneNow("Level1");
    }

    GameManager& manager() { return *GameManager::instance; }
    Gun& gun() { return *manager().gun; }
    BallManager& board() { return *manager().ballManager; }
    GridManager& grid() { return *board().GetGridManager(); }
    Pusher& pusher() { return *manager().pusher; }
    AudioManager& audio() { return *AudioManager::Instance(engine); }
    Score& score() { return *Score::instance; }
    AimingShotLine& aimLine() { return *manager().aimLine->getComponent<AimingShotLine>(); }
    int cues(const Ref<AudioSource>& source) { return source->playCount(); }

    void next(std::function<void(InputFeed&)> feed) { pending.push_back(std::move(feed)); }
    void frame() { EngineDriver::runFrame(engine, frameSeconds); }
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / frameSeconds + 0.5); i < n; ++i) frame();
    }

    // Empties the board so a test can lay out its own; lay it out before the next frame,
    // whose check would find no ball and win the level.
    void clearBoard() { board().ClearBalls(); }
    Ball& place(int x, int y, BallColors color) {
        Ball* ball = board().instantiateNewBall(color);
        board().assignBallToGrid(*ball, x, y);
        ball->FixPosition();
        return *ball;
    }
    // Screen position of a cell's centre.
    Vec3 cellOnScreen(int x, int y) {
        return board().PivotGrid->transformPoint(grid().transformGridToVectorPosition(x, y));
    }

    // Holds the pointer at `target` long enough for the gun to turn, then lets go there.
    void aimAndRelease(Vec3 target) {
        next([target](InputFeed& in) { in.pointerDown(target); });
        seconds(0.1);
        next([target](InputFeed& in) { in.pointerUp(target); });
        frame();
    }
    // Fires the current ball, already turned to `color`, toward `target` and lets it land.
    Ball& shoot(Vec3 target, BallColors color) {
        Ball& ball = *gun().CurrentBullet();
        ball.SetBallColor(color);
        aimAndRelease(target);
        seconds(0.6);
        return ball;
    }
};
