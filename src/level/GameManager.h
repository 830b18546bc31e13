#pragma once
#include <functional>
#include <string>

#include "rules/Boosters.h"
#include "rules/Common.h"
#include "rules/LevelProfile.h"
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Routine.h"

class Ball;
class BallManager;
class Deadline;
class Gun;
class LevelStars;
class InputController;
class Pusher;
class Text;

// Runs one level from its start to its win or loss: wires the gun, the pusher and the
// deadline at start-up, loads the gun, fills the board and starts the pressure; then
// watches every frame for the win, answers the shot, the cleared board and the deadline,
// spends the two boosters, and records progress when the player moves on from a win.
class GameManager : public Behaviour {
public:
    static constexpr float GunBlockSeconds = 0.1f;
    static constexpr float WinScreenDelay = 2.0f;
    static constexpr float AdvertPauseSeconds = 50.0f;
    // The loss's grey sweep climbs one row in this time, for at most this long, and the
    // game-over screen follows it after a moment's hold.
    static constexpr float GreyRowSeconds = 0.08f;
    static constexpr float MaxGreySweepSeconds = 1.2f;
    static constexpr float GreySweepHoldSeconds = 0.5f;

    // The manager of the running level; a second one in the same scene removes itself.
    static Ref<GameManager> instance;

    Ref<GameObject> gameWinUI;
    Ref<GameObject> gameOverUI;
    Ref<GameObject> PauseScreen;
    Ref<GameObject> aimLine;
    Ref<BallManager> ballManager;
    Ref<InputController> inputController;
    // Boosters held for the whole run, shared by every level and never stored.
    static int bombButtonChance;
    static int freezeButtonChance;
    Ref<Text> bombTxt;
    Ref<Text> freezeTxt;
    // The count of a booster kind (one of the two above) and the HUD text showing it.
    static int& BoosterCount(Booster kind);
    Ref<Text>& BoosterText(Booster kind);
    Ref<Gun> gun;
    Ref<Pusher> pusher;
    Ref<Deadline> deadline;
    // The win screen's stars and best score; shown with the screen.
    Ref<LevelStars> levelStars;
    // The ball the last booster went to.
    Ref<GameObject> Currentball;
    // Told of a booster press with none of that booster left, so the press gets an answer.
    std::function<void(const BoosterKind&)> onBoosterEmpty;

    // Scene data: the scene the win's continue goes to; empty: the next in the scene list.
    std::string NextScene;
    // Scene data: the numbers of this level.
    void SetLevelProfile(const LevelProfile& level) { _level = level; }
    const LevelProfile& GetLevelProfile() const { return _level; }
    Common::GameState GetGameState() const { return _gameState; }
    bool WinSoundPlayed() const { return winSound; }
    // Won or lost: nothing is left to play in this scene.
    bool Ended() const;
    // The running level's own number (1 for "Level1"), from its place in the scene list;
    // 0 when the list holds no "Level1" or the scene is none of the numbered levels.
    int LevelNumber() const;
    // The running puzzle's own number (1 for "Puzzle1"); 0 outside the puzzle world.
    int PuzzleNumber() const;

    // Counts the shot and loads the next ball.
    void OnShootAction();
    // Shots fired in this level so far, boosters included: what a win's stars count.
    int ShotsFired() const { return shotsFired_; }
    void OnWin();
    void OnGameover();
    float OnPushDown();
    // Blocks the gun at once and frees it a tenth of a second of game time later, so the
    // release that presses a control does not also aim or fire.
    Routine GunBlock();
    void GunBlocker();
    // Holds the gun for this frame and a tenth of a second of game time after it: called
    // every frame while something over the level (the pause screen, a guide step) takes
    // the presses.
    void HoldGun();
    // One more booster of a kind: a watched refill advert.
    static void Grant(Booster kind) { ++BoosterCount(kind); }
    static void Bomb() { Grant(Booster::Bomb); }
    static void Freeze() { Grant(Booster::Freeze); }
    // Arms the ball in the gun with a booster of the kind, if one is left (else says so).
    void UseBooster(Booster kind);
    void OnBombButtonClick() { UseBooster(Booster::Bomb); }
    void OnFrozenButtonClick() { UseBooster(Booster::Freeze); }
    void LevelCleared();
    void OnReset();
    void OnStartGame();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    int shotsFired_ = 0;
    void registerEventTouch();
    void registerEventWin();
    void onTouch();
    // Stores `number` as the highest open level when it is higher than the stored one.
    void openLevel(int number);
    void stopPlay();
    void recordPuzzleWin();
    // Starts the sweep; returns the seconds until its last ball turns.
    float greySweep();
    Routine showGameOverAfter(float seconds);
    void showAdvert();
    Routine TemporarilyDeactivate(float seconds);
    Routine TemporarilyDeactivateAds();
    Routine PausedGunBlock();

    LevelProfile _level;
    bool winSound = false;
    bool adshown = false;
    bool lost_ = false;
    bool pausedBlockRunning_ = false;
    double pausedBlockUntil_ = 0.0;
    Common::GameState _gameState = Common::GameState::Playing;
};
