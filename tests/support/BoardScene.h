/*
 * Builds a small playable board without a window, on which tests lay out balls by hand and step
 * time themselves. The constructor wires the objects and runs one frame; emptyGrid() then gives a
 * cleared grid, place() and placePanda() fill it, and shot() adds a ball in flight. Time moves on
 * only through frame() and seconds(), and ballsOnBoard() with coordsOf() turns the result into
 * plain pairs to compare.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "board/BallManager.h"
#include "common/GameLayers.h"
#include "board/GridManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Layers.h"
#include "platform/base/Log.h"
#include "platform/engine/RigidBody.h"
#include "board/Ball.h"
#include "common/Counter.h"
#include "common/AudioManager.h"
#include "common/Score.h"
#include "support/GameDevices.h"
#include "platform/engine/EngineDriver.h"

using Common::BallColors;
using Coords = std::vector<std::pair<int, int>>;

inline Coords coordsOf(const std::vector<GridCell*>& cells) {
    Coords out;
    for (const GridCell* c : cells) out.emplace_back(c->X, c->Y);
    return out;
}

// Where each ball sat when the board last placed it.
inline Coords coordsOf(const std::vector<Ball*>& balls) {
    // Each ball must have a grid position, as it is read without a check; a shot still in flight
    // does not belong in this list.
    Coords out;
    for (const Ball* b : balls) out.emplace_back(b->GetGridPosition()->X, b->GetGridPosition()->Y);
    return out;
}

// The recipe keeps the layer's pointer, not a copy of its text, so pass a constant or a literal
// that outlives the template. The layer is looked up when the recipe runs, by which time the
// game's layers must be defined.
inline Template ballRecipe(std::string name, const char* layer) {
    return Template{std::move(name), [layer](GameObject& o) {
                        o.setTag(Common::TAG_BALL);
                        o.setLayer(GameLayer(layer));
                        o.addComponent<RigidBody>();
                        o.addComponent<Collider>().setCircle(40.0f);
                        o.addComponent<Image>();
                        o.addComponent<Counter>();
                        o.addComponent<Ball>();
                    }};
}

// A headless level board: a pivot at the origin (so grid units are screen pixels), a
// ball manager with ball and panda templates, a score and an audio manager with sound on.
struct BoardScene {
    // Declared first and so destroyed last; the pointers below refer to objects the engine made
    // and own nothing.
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    GameObject* pivot = nullptr;
    BallManager* manager = nullptr;
    Score* score = nullptr;
    AudioManager* audio = nullptr;

    BoardScene() {
        DefineGameLayers(engine.layers());
        pivot = &engine.createObject("PivotGrid");
        GameObject& managerObject = engine.createObject("BallManager");
        manager = &managerObject.addComponent<BallManager>();
        // Balls and pandas share one recipe and one tag; only the name and the layer tell the two
        // templates apart.
        manager->BallTemplate = ballRecipe("Ball", Common::LAYER_BALL);
        manager->PandaTemplate = ballRecipe("Panda", Common::LAYER_PANDA);
        manager->PivotGrid = pivot->ref();
        score = &engine.createObject("Score").addComponent<Score>();
        GameObject& audioObject = engine.createObject("AudioManager");
        audio = &audioObject.addComponent<AudioManager>();
        audio->isVolumeSound = true;
        audio->cue(SoundCue::Pop) = soundUnder(audioObject, "success");
        audio->cue(SoundCue::Bomb) = soundUnder(audioObject, "bomb");
        frame();
    }

    Ref<AudioSource> soundUnder(GameObject& parent, std::string name) {
        GameObject& holder = engine.createObject(std::move(name), &parent);
        holder.addComponent<AudioSource>();
        return holder.getRef<AudioSource>();
    }

    void frame() { EngineDriver::runFrame(engine, 1.0 / 60.0); }
    // Rounds to the nearest whole frame at 60 a second: 0.5 gives 30 frames, while 0.008 comes to
    // 0.98 after adding the half and runs none.
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) frame();
    }

    // A grid made by a first fill of one row, then emptied, so tests lay out their own board.
    GridManager& emptyGrid() {
        // The grid manager is fetched only after this first fill, and the balls are cleared with a
        // frame run before the caller gets the grid.
        manager->InitBalls(LevelProfile{5, 1, 3});
        manager->ClearBalls();
        frame();
        return *manager->GetGridManager();
    }

    Ball& place(int x, int y, BallColors color) {
        Ball* ball = manager->instantiateNewBall(color);
        // The cell is assigned first, then the ball is fixed in its position, so a test gets a
        // ball already at rest in the grid.
        manager->assignBallToGrid(*ball, x, y);
        ball->FixPosition();
        return *ball;
    }

    Ball& placePanda(int x, int y) {
        Ball* ball = manager->instantiatePandaBall();
        manager->assignBallToGrid(*ball, x, y);
        ball->FixPosition();
        return *ball;
    }

    // A fired shot of `color` at `where` in the grid frame, as the gun leaves it.
    Ball& shot(BallColors color, Vec3 where) {
        // The colour set next replaces whatever the manager generated. The position is local to
        // the ball's parent, and the force is zero, so no direction or speed comes from here.
        Ball* ball = manager->GenerateBallAsBullet();
        ball->SetBallColor(color);
        ball->gameObject().setLocalPosition(where);
        ball->addForce(Vec3{});
        return *ball;
    }

    // Goes through y within each x, so the balls come as (0,0), (0,1) and on before (1,0);
    // expected lists must keep that order. Needs a grid, such as the one from emptyGrid().
    std::vector<Ball*> ballsOnBoard() const {
        std::vector<Ball*> out;
        const GridManager* grid = manager->GetGridManager();
        for (int x = 0; x < grid->GetGridSizeX(); ++x)
            for (int y = 0; y < grid->GetGridSizeY(); ++y)
                if (grid->IsOccupiedBall(x, y)) out.push_back(grid->GetGridCell(x, y)->Ball.get());
        return out;
    }
};
