#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineOptions.h"
#include "tools/AutoplayPointer.h"
#include "tools/PlayerModel.h"
#include "platform/base/Ref.h"
#include "platform/engine/SoleComponent.h"

class AutoplayAim;
struct BoosterKind;
class BallManager;
class Deadline;
class Engine;
class GameObject;
class Gun;
class Pusher;

// Plays hexpop the way a person does, through the pointer alone: presses "Play" on the
// start screen, picks the highest open level on the level select (sliding the row when
// that level is off screen), aims and fires every shot, spends a booster when the board
// comes near the deadline, closes adverts, and at the end of a level presses the win
// screen's continue or the game-over screen's restart. It reads the screen and the board
// as a player sees them and never calls into the game. Everything it does follows from
// the frames it has seen and the draws of its model (PlayerModel, its own generator
// seeded from the run's seed), so a seeded headless run plays the same way every time;
// the bot model draws nothing and plays as the built-in player always did.
class AutoPlayer {
public:
    enum class Mode {
        Tour,      // from screen to screen and level to level, for as long as the run lasts
        OneLevel,  // plays the level it is in to its win or loss, then stops
    };
    struct LevelResult {
        std::string scene;
        bool won = false;
        long frames = 0;  // from the level's start to its win or game-over screen
        int shots = 0;
    };

    // Frames the gun must have stood loaded with nothing in flight before the next shot.
    static constexpr long SettleFrames = 8;
    // A booster is spent when a ball of the board hangs this few rows above the deadline.
    static constexpr float NearLineRows = 2.5f;
    // How far from the gun the finger presses, along the chosen direction.
    static constexpr float AimReach = 240.0f;
    // A shot takes at most this long from the press to its landing: the player holds fire
    // when the board's next push-down, timed from the ones seen, would come during it.
    static constexpr long ShotFrames = 45;
    static constexpr double FramesPerSecond = EngineOptions::HeadlessFramesPerSecond;

    explicit AutoPlayer(Mode mode = Mode::Tour, PlayerModel model = PlayerModel::Bot(), std::uint64_t runSeed = 1)
        : mode_(mode), model_(std::move(model)), draws_(runSeed) {}
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Plays from the engine's frame hook; the player must outlive the engine's frames.
    void attach(Engine& engine);
    // One frame's play, for a frame hook of the caller's own (which plays it only some of the time).
    void play(Engine& engine) { onFrame(engine); }

    const std::vector<LevelResult>& results() const { return results_; }
    bool finished() const { return mode_ == Mode::OneLevel && !results_.empty(); }
    int shotsFired() const { return shotsFired_; }

private:
    void onFrame(Engine& engine);
    void act(Engine& engine, long frame);
    bool closeAdvert(Engine& engine, long frame);
    void pressPlay(Engine& engine, long frame);
    void pickLevel(Engine& engine, long frame);
    void playLevel(Engine& engine, long frame);
    void endLevel(Engine& engine, long frame, bool won);
    void takeShot(Engine& engine, long frame);
    // Notes the board's push-downs as they are seen, every frame of a level.
    void watchPushes(Engine& engine, long frame);
    // True while the next push-down is due within a shot's time.
    bool pushDue(long frame) const;
    bool pressBooster(Engine& engine, long frame);
    // Frames the model thinks before the coming shot, drawn when the gun stands ready.
    long drawThinkFrames();
    // The shot the model takes among those the aim foresees, released with its hand's noise.
    std::optional<Vec2> chooseDirection(const AutoplayAim& aim, int colour, const BoosterKind* booster);
    void tapButton(Engine& engine, long frame, const char* name);

    Mode mode_;
    PlayerModel model_;
    PlayerDraws draws_;
    long thinkFrames_ = 0;
    AutoplayPointer pointer_;
    long idleUntil_ = 0;
    std::vector<LevelResult> results_;
    int shotsFired_ = 0;

    // The level being played: its game manager's object tells one visit from the next.
    Ref<GameObject> level_;
    long levelStart_ = 0;
    int levelShots_ = 0;
    bool levelDecided_ = false;
    long readyFrames_ = 0;
    long boosterPressed_ = -1;
    // The board's rhythm: where its pivot stood, when it last came down (or the level
    // began), and how long the last wait between push-downs was.
    std::optional<float> pivotY_;
    long lastPush_ = 0;
    long pushInterval_ = 0;
    // A board pressed by shots comes down after a shot, never on the clock: no push to wait for.
    bool pushedByShots_ = false;
    // The level's gun, board, deadline and pusher, read every frame.
    SoleComponent<Gun> gun_;
    SoleComponent<BallManager> board_;
    SoleComponent<Deadline> deadline_;
    SoleComponent<Pusher> pusher_;
};
