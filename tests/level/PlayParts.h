#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "board/Ball.h"
#include "board/BallManager.h"
#include "common/AudioManager.h"
#include "common/Counter.h"
#include "common/GameLayers.h"
#include "common/Score.h"
#include "level/ButtonUI.h"
#include "level/Deadline.h"
#include "level/GameManager.h"
#include "level/Gun.h"
#include "level/InputController.h"
#include "level/Pusher.h"
#include "platform/base/InputFeed.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RigidBody.h"
#include "support/BoardScene.h"
#include "support/FreshGameState.h"
#include "support/GameDevices.h"

// The playing parts of a level made straight from the level's behaviours, with no scene:
// the board of BoardScene (pivot at the origin, so grid units are screen pixels) on a
// pusher, a deadline, the input controller, the gun with its two holders and a game
// manager wired to them, its level buttons (ButtonUI), empty win, game-over and pause
// screens and aiming line (hidden until wanted), a score and an audio manager with sound
// on. No walls, buckets, panels or HUD: what a behaviour does on its own, not how the
// level scene lays it out.
// A ball as the level's own: a bullet body of mass 1 that gravity leaves alone until it
// leaves the board.
inline Template playBall(std::string name, const char* layer) {
    Template recipe = ballRecipe(name, layer);
    return Template{std::move(name), [recipe](GameObject& o) {
                        recipe.build(o);
                        auto& body = *o.getComponent<RigidBody>();
                        body.setType(BodyType::Dynamic);
                        body.setGravityScale(0.0f);
                        body.setBullet(true);
                        body.setMass(1.0f);
                    }};
}

struct PlayParts {
    static constexpr float GunForce = 10.0f;

    FreshGameState fresh;
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    std::vector<std::function<void(InputFeed&)>> pending;
    double frameSeconds = EngineOptions::HeadlessFrameSeconds;
    GameManager* manager = nullptr;
    BallManager* board = nullptr;
    Pusher* pusher = nullptr;
    Gun* gun = nullptr;
    InputController* input = nullptr;
    AudioManager* audio = nullptr;
    ButtonUI* buttons = nullptr;

    explicit PlayParts(LevelProfile profile = LevelProfile{14, 3, 3}) {
        DefineGameLayers(engine.layers());
        engine.physics().setGravity(Vec2{0.0f, -9.81f});
        engine.addScene("Level", [this, profile](Engine& e) { build(e, profile); });
        EngineDriver::addFrameHook(engine, [this](Engine& e) {
            for (auto& feed : pending) feed(EngineDriver::input(e));
            pending.clear();
        });
        engine.loadSceneNow("Level");
    }

    GridManager& grid() { return *board->GetGridManager(); }
    int cues(const Ref<AudioSource>& source) { return source->playCount(); }

    void next(std::function<void(InputFeed&)> feed) { pending.push_back(std::move(feed)); }
    void frame() { EngineDriver::runFrame(engine, frameSeconds); }
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / frameSeconds + 0.5); i < n; ++i) frame();
    }

private:
    void build(Engine& e, LevelProfile profile) {
        GameObject& pusherObject = e.createObject("Pusher");
        pusherObject.setLocalPosition(Vec3{0.0f, 800.0f, 0.0f});
        pusherObject.addComponent<Counter>();
        pusher = &pusherObject.addComponent<Pusher>();
        GameObject& pivot = e.createObject("PivotGrid");
        pivot.setLocalPosition(Vec3{0.0f, 750.0f, 0.0f});
        GameObject& boardObject = e.createObject("BallManager");
        board = &boardObject.addComponent<BallManager>();
        board->BallTemplate = playBall("Ball", Common::LAYER_BALL);
        board->PandaTemplate = playBall("Panda", Common::LAYER_PANDA);
        board->PivotGrid = pivot.ref();

        GameObject& line = e.createObject("Deadline");
        line.addComponent<RigidBody>().setType(BodyType::Kinematic);
        line.addComponent<Deadline>();

        GameObject& inputObject = e.createObject("InputController");
        inputObject.addComponent<Counter>();
        input = &inputObject.addComponent<InputController>();

        GameObject& gunObject = e.createObject("Gun");
        gunObject.setLocalPosition(Vec3{225.0f, 60.0f, 0.0f});
        gunObject.addComponent<Counter>();
        gun = &gunObject.addComponent<Gun>();
        GameObject& current = e.createObject("BulletTransform", &gunObject);
        current.setTag(Common::TAG_CURRENT_BALL);
        GameObject& nextHolder = e.createObject("PreBulletTransform");
        // Far from the gun, so a shot never brushes the next ball.
        nextHolder.setLocalPosition(Vec3{40.0f, -400.0f, 0.0f});
        gun->Controller = inputObject.getRef<InputController>();
        gun->Force = GunForce;
        gun->BulletTransform = current.ref();
        gun->PreBulletTransform = nextHolder.ref();
        gun->BulletsRoot = e.createObject("BulletsRoot").ref();

        GameObject& audioObject = e.createObject("AudioManager");
        audio = &audioObject.addComponent<AudioManager>();
        audio->isVolumeSound = true;
        std::vector<Ref<AudioSource>*> players{&audio->themeMenu, &audio->themeGame};
        for (const SoundCues::Entry& entry : SoundCues::Table) players.push_back(&audio->cue(entry.cue));
        for (Ref<AudioSource>* player : players) {
            GameObject& holder = e.createObject("Cue", &audioObject);
            holder.addComponent<AudioSource>();
            *player = holder.getRef<AudioSource>();
        }
        e.createObject("Score").addComponent<Score>();

        GameObject& managerObject = e.createObject("GameManager");
        manager = &managerObject.addComponent<GameManager>();
        manager->SetLevelProfile(profile);
        manager->ballManager = boardObject.getRef<BallManager>();
        manager->inputController = inputObject.getRef<InputController>();
        manager->gun = gunObject.getRef<Gun>();
        manager->pusher = pusherObject.getRef<Pusher>();
        manager->deadline = line.getRef<Deadline>();
        manager->gameWinUI = hidden(e, "WinScreen");
        manager->gameOverUI = hidden(e, "GameOverScreen");
        manager->PauseScreen = hidden(e, "PauseScreen");
        manager->aimLine = e.createObject("AimLine").ref();
        buttons = &e.createObject("Buttons").addComponent<ButtonUI>();
    }

    static Ref<GameObject> hidden(Engine& e, const char* name) {
        GameObject& o = e.createObject(name);
        o.setActive(false);
        return o.ref();
    }
};
