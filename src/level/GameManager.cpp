#include "level/GameManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "board/BallManager.h"
#include "common/Interstitial.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/engine/Text.h"
#include "platform/json/EventTrace.h"
#include "board/Ball.h"
#include "level/Deadline.h"
#include "level/Gun.h"
#include "level/InputController.h"
#include "level/Pusher.h"
#include "common/AudioManager.h"
#include "common/BoardEffects.h"
#include "level/LevelStars.h"
#include "common/Score.h"
#include "rules/ProgressKeys.h"
#include "rules/SceneNames.h"
#include "platform/base/Screen.h"

using Common::BallColors;

namespace {

void show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->setActive(shown);
}
}  // namespace

Ref<GameManager> GameManager::instance;
int GameManager::bombButtonChance = 0;
int GameManager::freezeButtonChance = 0;

namespace {
// Each booster kind's count and HUD text, in the order of BoosterKinds.
constexpr std::array<int*, BoosterCount> BoosterCounts{&GameManager::bombButtonChance,
                                                        &GameManager::freezeButtonChance};
constexpr std::array<Ref<Text> GameManager::*, BoosterCount> BoosterTexts{&GameManager::bombTxt,
                                                                          &GameManager::freezeTxt};
}  // namespace

int& GameManager::BoosterCount(Booster kind) { return *BoosterCounts[IndexOf(kind)]; }

Ref<Text>& GameManager::BoosterText(Booster kind) { return this->*BoosterTexts[IndexOf(kind)]; }

void GameManager::onCreate() {
    engine().application().requestResolution(Screen::Width, Screen::Height, true);
    if (GameManager* live = instance.get(); live && live != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = gameObject().getRef<GameManager>();
}

void GameManager::onStart() {
    adshown = false;
    if (Gun* g = gun.get()) g->InitGun(*this);
    if (Pusher* p = pusher.get()) p->InitPusher(*this);
    if (Deadline* d = deadline.get()) d->InitLine(*this);
    registerEventTouch();
    registerEventWin();
    OnStartGame();
    Settings& settings = engine().settings();
    if (!settings.hasKey(ProgressKeys::LevelCleared)) settings.setInt(ProgressKeys::LevelCleared, 0);
    if (!settings.hasKey(ProgressKeys::LevelClearedCount)) settings.setInt(ProgressKeys::LevelClearedCount, 0);
    // Replaying an earlier level must not lock again what the player has reached.
    openLevel(LevelNumber());
}

void GameManager::openLevel(int number) {
    Settings& settings = engine().settings();
    if (number >= 1 && (!settings.hasKey(ProgressKeys::LevelLock) || number > settings.getInt(ProgressKeys::LevelLock, 1)))
        settings.setInt(ProgressKeys::LevelLock, number);
}

int GameManager::LevelNumber() const {
    const int first = engine().sceneIndexOf(GameSceneNames::Level(1));
    const int number = first < 0 ? 0 : engine().activeSceneIndex() - first + 1;
    // Scenes after the last level (the puzzle world) are no level of the classic row.
    return number >= 1 && number <= GameSceneNames::LevelCount ? number : 0;
}

int GameManager::PuzzleNumber() const {
    const int first = engine().sceneIndexOf(GameSceneNames::Puzzle(1));
    const int number = first < 0 ? 0 : engine().activeSceneIndex() - first + 1;
    return number >= 1 && engine().activeSceneName() == GameSceneNames::Puzzle(number) ? number : 0;
}

void GameManager::registerEventTouch() {
    if (InputController* input = inputController.get()) input->RegisterEventTouch([this](Vec3) { onTouch(); });
}

void GameManager::registerEventWin() {
    if (BallManager* board = ballManager.get()) board->RegisterEventClearBall([this] { OnWin(); });
}

void GameManager::onTouch() {
    // A loss leaves the state at Playing, so a touch never restarts a lost level in place:
    // the game-over screen's buttons are the way out.
    if (_gameState != Common::GameState::Gameover) return;
    OnReset();
    OnStartGame();
}

void GameManager::OnStartGame() {
    _gameState = Common::GameState::Playing;
    lost_ = false;
    shotsFired_ = 0;
    BallManager* board = ballManager.get();
    Gun* g = gun.get();
    if (board && g) {
        // Made before the fill, so the board knows no colours yet: both come out red.
        Ball* first = board->GenerateBallAsBullet();
        Ball* second = board->GenerateBallAsBullet();
        if (first && second) g->LoadDoneBullets(*first, *second);
    }
    if (g) g->UnBlockGun();
    if (Pusher* p = pusher.get()) p->OnResume();
    if (board) board->InitBalls(_level);
    if (board && g)
        for (Ball* loaded : {g->CurrentBullet(), g->NextBullet()})
            if (loaded) board->KeepBulletOnBoard(*loaded);
    if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::LevelStart);
}

void GameManager::onFrame() {
    if (!engine().anyWithTag(Common::TAG_BALL)) OnWin();
    if (GameObject* pause = PauseScreen.get(); pause && pause->activeInHierarchy()) HoldGun();
    for (const BoosterKind& booster : BoosterKinds)
        if (Text* t = BoosterText(booster.kind).get()) t->text = std::to_string(BoosterCount(booster.kind));
}

bool GameManager::Ended() const {
    const GameObject* over = gameOverUI.get();
    return winSound || lost_ || (over && over->activeInHierarchy());
}

// --- What the other parts report ------------------------------------------------------

void GameManager::OnShootAction() {
    ++shotsFired_;
    BallManager* board = ballManager.get();
    Gun* g = gun.get();
    if (board && g)
        if (Ball* fresh = board->GenerateBallAsBullet()) g->LoadBullets(*fresh);
    if (Pusher* p = pusher.get()) p->OnShot();
    if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::Shot);
}

float GameManager::OnPushDown() {
    BallManager* board = ballManager.get();
    return board ? board->PushDown() : 0.0f;
}

void GameManager::stopPlay() {
    if (Pusher* p = pusher.get()) p->OnPause();
    show(aimLine, false);
    if (Gun* g = gun.get()) g->BlockGun();
}

void GameManager::showAdvert() {
    if (Interstitial* ads = Interstitial::instance.get()) ads->ShowAd();
}

void GameManager::OnWin() {
    // Only levels at an even place of the scene list show an advert at the win.
    if (engine().activeSceneIndex() % 2 == 0 && !adshown && Interstitial::instance) {
        showAdvert();
        adshown = true;
        startRoutine(TemporarilyDeactivateAds());
    }
    startRoutine(TemporarilyDeactivate(WinScreenDelay));
    stopPlay();
    if (!winSound) {
        engine().service<EventTrace>().emit("win");
        // The next level opens at the win itself, so leaving by Back or Home keeps it.
        const int next = LevelNumber() + 1;
        if (LevelNumber() >= 1 && next <= GameSceneNames::LevelCount) openLevel(next);
        if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::Win);
        if (BoardEffects* effects = BoardEffects::Instance()) effects->Confetti();
        winSound = true;
        recordPuzzleWin();
    }
}

// A puzzle's win opens the next puzzle at once and keeps its fewest shots, in one write.
void GameManager::recordPuzzleWin() {
    const int puzzle = PuzzleNumber();
    if (puzzle < 1) return;
    Settings& settings = engine().settings();
    Settings::Values writes;
    if (settings.getInt(ProgressKeys::PuzzleLock, 1) < puzzle + 1) writes[ProgressKeys::PuzzleLock] = puzzle + 1;
    const std::string best = ProgressKeys::PuzzleBestShots(puzzle);
    if (!settings.hasKey(best) || settings.getInt(best, 0) > shotsFired_) writes[best] = shotsFired_;
    if (!writes.empty()) settings.setInts(writes);
}

void GameManager::OnGameover() {
    engine().service<EventTrace>().emit("loss");
    lost_ = true;
    showAdvert();
    startRoutine(showGameOverAfter(greySweep()));
    stopPlay();
    if (auto* audio = AudioManager::Instance(engine())) {
        audio->Play(SoundCue::GameOver);
        audio->PlayThemeMenu();
    }
}

// The board's balls turn grey row by row from the bottom. Game time, so under the
// advert the sweep waits and plays out when it closes.
float GameManager::greySweep() {
    BoardEffects* effects = BoardEffects::Instance();
    if (!effects) return 0.0f;
    std::vector<GameObject*> onBoard;
    float lowest = std::numeric_limits<float>::max();
    for (GameObject* object : engine().findAllWithTag(Common::TAG_BALL))
        if (const Ball* ball = object->getComponent<Ball>(); ball && ball->IsOnBoard()) {
            onBoard.push_back(object);
            lowest = std::min(lowest, object->position().y);
        }
    float last = 0.0f;
    for (GameObject* object : onBoard) {
        const float delay = std::min(MaxGreySweepSeconds, GreyRowSeconds * (object->position().y - lowest) / effects->ballSize);
        effects->GreyOver(object->position(), delay);
        last = std::max(last, delay);
    }
    return last;
}

Routine GameManager::showGameOverAfter(float seconds) {
    co_await WaitSeconds{seconds + GreySweepHoldSeconds};
    show(gameOverUI, true);
}

Routine GameManager::TemporarilyDeactivate(float seconds) {
    co_await WaitSeconds{seconds};
    show(gameWinUI, true);
    if (LevelStars* stars = levelStars.get())
        if (Score* score = Score::instance.get()) stars->Show(score->score, shotsFired_);
}

Routine GameManager::TemporarilyDeactivateAds() {
    co_await WaitSeconds{AdvertPauseSeconds};
    adshown = false;
}

// --- Controls ------------------------------------------------------------------------

Routine GameManager::GunBlock() {
    if (Gun* g = gun.get()) g->BlockGun();
    co_await WaitSeconds{GunBlockSeconds};
    if (Gun* g = gun.get()) g->UnBlockGun();
}

void GameManager::GunBlocker() { startRoutine(GunBlock()); }

// While the pause screen shows, one block holds the gun until a tenth of a second of game
// time after the last paused frame: the same end as a block started every paused frame,
// without a routine piling up per frame.
void GameManager::HoldGun() {
    pausedBlockUntil_ = engine().time().preciseTime() + GunBlockSeconds;
    if (pausedBlockRunning_) return;
    pausedBlockRunning_ = true;
    startRoutine(PausedGunBlock());
}

Routine GameManager::PausedGunBlock() {
    if (Gun* g = gun.get()) g->BlockGun();
    WaitUntil resumed{[this] { return engine().time().preciseTime() >= pausedBlockUntil_; }};
    co_await resumed;
    if (Gun* g = gun.get()) g->UnBlockGun();
    pausedBlockRunning_ = false;
}

void GameManager::UseBooster(Booster kind) {
    const BoosterKind& booster = KindOf(kind);
    int& count = BoosterCount(kind);
    if (count < 1) {
        if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::BoosterEmpty);
        if (onBoosterEmpty) onBoosterEmpty(booster);
        return;
    }
    GunBlocker();
    GameObject* holder = engine().findWithTag(Common::TAG_CURRENT_BALL);
    GameObject* held = holder ? holder->child(0) : nullptr;
    Ball* ball = held && !held->destroyRequested() ? held->getComponent<Ball>() : nullptr;
    // Between a shot and the reload the holder is empty: nothing is spent.
    if (!ball) return;
    Currentball = held->ref();
    ball->Armed(kind) = true;
    ball->SetBallColor(booster.color);
    --count;
}

void GameManager::LevelCleared() {
    const int buildIndex = engine().activeSceneIndex();
    if (LevelNumber() >= 1) {
        Settings& settings = engine().settings();
        int cleared = settings.getInt(ProgressKeys::LevelCleared, 0);
        int count = settings.getInt(ProgressKeys::LevelClearedCount, 0);
        if (buildIndex > cleared) {
            // The clear and its count are kept together or not at all.
            settings.setInts({{ProgressKeys::LevelCleared, buildIndex}, {ProgressKeys::LevelClearedCount, count + 1}});
            Log::Info("level cleared count " + std::to_string(count + 1));
        }
    }
    if (NextScene.empty()) engine().loadScene(buildIndex + 1);
    else engine().loadScene(NextScene);
}

void GameManager::OnReset() {
    if (BallManager* board = ballManager.get()) {
        board->ClearBalls();
        board->Reset();
    }
    if (Gun* g = gun.get()) {
        g->ClearBullets();
        g->ResetGunDirection();
    }
    if (Pusher* p = pusher.get()) p->Reset();
    if (Deadline* d = deadline.get()) d->Reset();
    if (auto* audio = AudioManager::Instance(engine())) audio->PlayThemeGame();
}
