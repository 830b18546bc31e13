/*
 * Plays the game from the frame hook, making at most one decision a frame and turning it into a
 * pointer gesture. The active scene picks the branch: press play, pick a level, or play the level,
 * with an open advert coming before them all. In a level the push-downs are watched first, then
 * the end screens are looked for, and only then is a shot considered. New decisions wait until the
 * pointer has finished its gesture and the idle time set by the last press has passed.
 */
#include "tools/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/AutoplayAim.h"
#include "tools/AutoplayScreen.h"
#include "board/BallManager.h"
#include "rules/Boosters.h"
#include "rules/Common.h"
#include "rules/SceneNames.h"
#include "platform/base/Screen.h"
#include "platform/adservice/AdOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "board/Ball.h"
#include "level/Deadline.h"
#include "level/Gun.h"
#include "level/Pusher.h"
#include "platform/engine/EngineDriver.h"
#include "rules/OptionKeys.h"
#include "scenes/ObjectNames.h"

using AutoplayScreen::Shown;

namespace {
// Frames to wait after a press that changes the screen, and after a slide of the row.
constexpr long AfterPress = 10;
constexpr long AfterSlide = 3;
// A pressed booster that has not turned the ball after this long is pressed again.
constexpr long BoosterPatience = 30;

// The level buttons stand in pages one screen wide; a button this close to the edge is
// slid toward the middle before it is pressed.
constexpr float ScreenWidth = Screen::Size.x;
// In screen pixels, compared with the centre of the button.
constexpr float EdgeMargin = 45.0f;
constexpr float SlideY = 140.0f;
constexpr float SlideLength = 400.0f;


// Balls already marked for destruction are left out, so a shot that is on its way out does not
// hold up the next one.
bool inFlight(const GameObject* flyingRoot) {
    if (!flyingRoot) return false;
    return std::any_of(flyingRoot->children().begin(), flyingRoot->children().end(), [](const GameObject* o) {
        return !o->destroyRequested() && o->compareTag(Common::TAG_BULLET);
    });
}

// The loaded ball is the holder's first child; null means there is nothing to fire yet.
const GameObject* loadedBall(const Gun& gun) {
    const GameObject* holder = gun.BulletTransform.get();
    const GameObject* ball = holder ? holder->child(0) : nullptr;
    return ball && !ball->destroyRequested() ? ball : nullptr;
}

}  // namespace

void AutoPlayer::attach(Engine& engine) {
    // The built-in player knows the game: it plays as one who has seen the first-run
    // guide, so its games are the same on a fresh profile and an old one.
    engine.settings().setInt(OptionKeys::GuideDone, 1);
    EngineDriver::addFrameHook(engine, [this](Engine& e) { onFrame(e); });
}

void AutoPlayer::onFrame(Engine& engine) {
    const long frame = engine.time().frameCount();
    if (!pointer_.busy() && frame >= idleUntil_ && !finished()) act(engine, frame);
    // Fed on every frame, even when no decision was made or the player has finished, so that a
    // gesture already begun is carried to its end.
    pointer_.feed(frame, EngineDriver::input(engine));
}

void AutoPlayer::act(Engine& engine, long frame) {
    if (closeAdvert(engine, frame)) return;
    const std::string& scene = engine.activeSceneName();
    if (scene == GameSceneNames::StartMenu || scene == GameSceneNames::MainMenu) pressPlay(engine, frame);
    else if (scene == GameSceneNames::LevelMenu) pickLevel(engine, frame);
    else if (engine.findByName(ObjectNames::GameManager)) playLevel(engine, frame);
}

// When the button cannot be found nothing is pressed and no idle time is set, so the search is
// repeated on the next frame.
void AutoPlayer::tapButton(Engine& engine, long frame, const char* name) {
    if (std::optional<Vec3> at = AutoplayScreen::Button(engine, name)) {
        pointer_.tap(frame, *at);
        idleUntil_ = frame + AfterPress;
    }
}

bool AutoPlayer::closeAdvert(Engine& engine, long frame) {
    // An advert covers everything and takes every touch until it is closed; its close
    // control becomes pressable after a wait.
    if (!Shown(engine, AdOverlay::RootName)) return false;
    // The caller gets true even when the close control is not there yet, which keeps the rest of
    // the play waiting under the advert.
    tapButton(engine, frame, AdOverlay::CloseName);
    return true;
}

void AutoPlayer::pressPlay(Engine& engine, long frame) { tapButton(engine, frame, ObjectNames::PlayButton); }

void AutoPlayer::pickLevel(Engine& engine, long frame) {
    // Counts down, so the first button found is the one with the highest number.
    for (int number = GameSceneNames::LevelCount; number >= 1; --number) {
        const std::string name = ObjectNames::LevelButton(number);
        std::optional<Vec3> at = AutoplayScreen::Button(engine, name);
        if (!at) continue;
        if (at->x >= EdgeMargin && at->x <= ScreenWidth - EdgeMargin) {
            pointer_.tap(frame, *at);
            idleUntil_ = frame + AfterPress;
            return;
        }
        // Slide the row a screen at most at a time, the way a finger would.
        const float shift = std::clamp(ScreenWidth / 2.0f - at->x, -SlideLength, SlideLength);
        // The drag starts half a slide off the middle, on the side it moves away from. A button
        // 700 right of the middle gives a shift of -400, so the finger goes from 200 right of the
        // middle to 200 left of it.
        const float from = shift < 0 ? ScreenWidth / 2.0f + SlideLength / 2.0f : ScreenWidth / 2.0f - SlideLength / 2.0f;
        pointer_.drag(frame, Vec3{from, SlideY, 0.0f}, Vec3{from + shift, SlideY, 0.0f});
        // The level is not pressed yet: after the pause the button is measured again, and slid
        // again if it is still too near the edge.
        idleUntil_ = frame + AfterSlide;
        return;
    }
}

void AutoPlayer::playLevel(Engine& engine, long frame) {
    GameObject* manager = engine.findByName(ObjectNames::GameManager);
    if (level_.get() != manager) {
        level_ = manager->ref();
        levelStart_ = frame;
        levelShots_ = 0;
        levelDecided_ = false;
        readyFrames_ = 0;
        boosterPressed_ = -1;
        // Forgetting the old height keeps a new level's lower pivot from being taken for a
        // push-down, and a zero interval lets watchPushes take the new level's stated pace.
        pivotY_.reset();
        lastPush_ = frame;
        pushInterval_ = 0;
    }
    watchPushes(engine, frame);
    if (Shown(engine, ObjectNames::WinScreen)) return endLevel(engine, frame, true);
    if (Shown(engine, ObjectNames::GameOverScreen)) return endLevel(engine, frame, false);
    takeShot(engine, frame);
}

void AutoPlayer::endLevel(Engine& engine, long frame, bool won) {
    // The end screen stays up for many frames, so the result is recorded on the first of them
    // while the button below may be tried again.
    if (!levelDecided_) {
        levelDecided_ = true;
        results_.push_back({engine.activeSceneName(), won, frame - levelStart_, levelShots_});
        Log::Write("autoplay: " + engine.activeSceneName() + (won ? " won" : " lost") + " after " +
                   std::to_string(levelShots_) + " shots in " + std::to_string(frame - levelStart_) + " frames");
    }
    if (mode_ == Mode::Tour) tapButton(engine, frame, won ? ObjectNames::ContinueButton : ObjectNames::OverRestartButton);
}

void AutoPlayer::takeShot(Engine& engine, long frame) {
    Gun* gun = gun_.find(engine);
    BallManager* board = board_.find(engine);
    Deadline* deadline = deadline_.find(engine);
    const GameObject* ball = gun ? loadedBall(*gun) : nullptr;
    // A missing part or a ball in flight starts the count again, so the ready frames are always
    // consecutive.
    if (!ball || !board || !deadline || inFlight(gun->BulletsRoot.get())) {
        readyFrames_ = 0;
        return;
    }
    // Drawn once for each wait; drawing on every frame would change the wait as it ran and use up
    // the seeded draws.
    if (readyFrames_ == 0) thinkFrames_ = drawThinkFrames();
    // The longer wait rules. With no thinking time the shot can go on the 8th ready frame, since
    // SettleFrames is 8.
    if (++readyFrames_ < std::max(SettleFrames, thinkFrames_)) return;
    const std::optional<AutoplayAim::View> view = AutoplayAim::Look(*gun, *board, *deadline);
    const Ball* shown = ball->getComponent<Ball>();
    // The ready count is kept here, so a shot held back for a push-down goes without a second wait
    // once the push has been seen.
    if (!view || !shown || pushDue(frame)) return;

    AutoplayAim aim(engine.physics(), *view);
    if (aim.board().ballCount() == 0) return;
    const auto colour = shown->GetBallColor();
    const BoosterKind* booster = BoosterOfColor(colour);
    // A ball that is already a booster is never swapped for another. When no booster could be
    // pressed, the plain ball is fired after all.
    if (!booster && aim.nearLine(NearLineRows) && pressBooster(engine, frame)) return;

    std::optional<Vec2> direction = chooseDirection(aim, static_cast<int>(colour), booster);
    if (!direction) return;
    pointer_.aim(frame, Vec3{view->gun + *direction * AimReach});
    ++levelShots_;
    ++shotsFired_;
    readyFrames_ = 0;
}

long AutoPlayer::drawThinkFrames() {
    if (model_.thinkSeconds <= 0.0) return 0;
    // The draw scales the time by a factor that is always positive: a draw of 0 gives thinkSeconds
    // itself, and a draw of 1 with a spread of 0.5 gives about 1.65 times it.
    const double seconds = model_.thinkSeconds * std::exp(model_.thinkLogSd * draws_.normal());
    return std::lround(seconds * FramesPerSecond);
}

std::optional<Vec2> AutoPlayer::chooseDirection(const AutoplayAim& aim, int colour, const BoosterKind* booster) {
    // A steady hand that always takes the best: the built-in player's own choice.
    if (model_.temperature <= 0.0 && model_.aimNoiseDegrees <= 0.0) {
        std::optional<AutoplayAim::Shot> shot = aim.best(colour, booster);
        return shot ? std::optional<Vec2>(shot->direction) : std::nullopt;
    }
    const std::vector<AutoplayAim::Shot> shots = aim.choices(colour, booster);
    if (shots.empty()) return std::nullopt;
    std::vector<double> values;
    for (const AutoplayAim::Shot& s : shots) values.push_back(s.value);
    // At zero temperature the highest value wins, the first one on a tie, and only the hand's
    // noise is left to chance.
    const std::size_t chosen = model_.temperature > 0.0
                                   ? draws_.softmax(values, model_.temperature)
                                   : static_cast<std::size_t>(std::max_element(values.begin(), values.end()) - values.begin());
    const Vec2 direction = shots[chosen].direction;
    if (model_.aimNoiseDegrees <= 0.0) return direction;
    return AutoplayAim::Turned(direction, model_.aimNoiseDegrees * draws_.normal());
}

void AutoPlayer::watchPushes(Engine& engine, long frame) {
    const BallManager* board = board_.find(engine);
    const GameObject* pivot = board ? board->PivotGrid.get() : nullptr;
    if (!pivot) return;
    // Until the first push-down shows the rhythm, the level's stated pace stands for it.
    if (const Pusher* pusher = pusher_.find(engine)) {
        pushedByShots_ = pusher->ShotsPerPush > 0;
        // Only fills an empty interval, so a measured one is not overwritten by the stated pace.
        if (pushInterval_ == 0) pushInterval_ = std::lround(pusher->SecondsBetweenPushes() * FramesPerSecond);
    }
    const float y = pivot->position().y;
    // A lower pivot than on the last look is a push-down. The first look of a level has nothing to
    // compare with and only records the height.
    if (pivotY_ && y < *pivotY_) {
        pushInterval_ = frame - lastPush_;
        lastPush_ = frame;
    }
    pivotY_ = y;
}

// With the last push at frame 1200 and an interval of 600, fire is held from frame 1755 on,
// because 555 + 45 reaches 600.
bool AutoPlayer::pushDue(long frame) const {
    // The board would move under the shot, and it would land a row from where it was aimed.
    return !pushedByShots_ && pushInterval_ > 0 && frame - lastPush_ + ShotFrames >= pushInterval_;
}

bool AutoPlayer::pressBooster(Engine& engine, long frame) {
    // -1 means no press in this level yet. After a press at frame 100 the next is possible at 130;
    // until then the answer is false and takeShot goes on with the ball it has.
    if (boosterPressed_ >= 0 && frame - boosterPressed_ < BoosterPatience) return false;
    for (const BoosterKind& booster : BoosterKinds) {
        if (AutoplayScreen::Number(engine, booster.countText).value_or(0) < 1) continue;
        std::optional<Vec3> at = AutoplayScreen::Button(engine, booster.button);
        if (!at) continue;
        pointer_.tap(frame, *at);
        boosterPressed_ = frame;
        // The gun has to stand ready anew, which gives the booster time to turn the ball before
        // anything is fired.
        readyFrames_ = 0;
        return true;
    }
    return false;
}
