/*
 * Takes a ball from being coloured and fired to landing, and finally off the board. A fired shot's
 * first contact turns it into a board ball. A plain shot then asks the BallManager for a cell and
 * a colour match, while an armed one knocks down the balls in its reach and is removed. Tag, layer
 * and _isMoving carry the state between these steps. Init must have supplied the manager before a
 * shot lands, or it gets no cell.
 */
#include "board/Ball.h"

#include <array>
#include <string>

#include "board/BallManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Layers.h"
#include "platform/engine/RigidBody.h"
#include "platform/json/EventTrace.h"
#include "common/ColorSymbols.h"
#include "common/Counter.h"
#include "common/AudioManager.h"
#include "common/Score.h"
#include "common/GameLayers.h"
#include "content/Palette.h"

using Common::BallColors;

namespace {
struct ColorLook {
    Color drawn;
    bool setsOutline;
};

// Indexed by the colour's value; None, White and anything unknown draw white and leave
// the outline as it was.
constexpr std::array<ColorLook, 9> ColorLooks{{
    {Color::White(), false},                          // None
    {Palette::Red, true},
    {Palette::Blue, true},
    {Palette::Green, true},
    {Palette::Yellow, true},
    {Palette::Cyan, true},
    {Palette::Grey, true},
    {Palette::Black, true},
    {Color::White(), false},                          // White
}};

constexpr float RimShade = 0.45f;           // a ball's outline is its colour this dark
constexpr float LeaveBoardGravity = 100.0f;  // gravity scale of a ball leaving the board
constexpr int ExplodePush = 2000;            // an exploding ball is flung by up to this force per axis
constexpr float LeaveBoardSeconds = 3.0f;
constexpr float BoosterRemovalSeconds = 2.5f;
constexpr float FallLayerDelay = 0.2f;
constexpr float BlastSeconds = 1.0f;

// Each booster kind's flag, in the order of BoosterKinds.
constexpr std::array<bool Ball::*, BoosterCount> ArmedFlags{&Ball::BombBall, &Ball::FrozenBall};
}  // namespace

// ArmedFlags holds pointers to members, so a booster's index picks the bool on this ball. A new
// kind needs its flag added there at the same position as in BoosterKinds.
bool& Ball::Armed(Booster kind) { return this->*ArmedFlags[IndexOf(kind)]; }

bool Ball::Armed(Booster kind) const { return this->*ArmedFlags[IndexOf(kind)]; }

const BoosterKind* Ball::ArmedWith() const {
    for (const BoosterKind& booster : BoosterKinds)
        if (Armed(booster.kind)) return &booster;
    return nullptr;
}

void Ball::onCreate() {
    GameObject& self = gameObject();
    _rigidBody = self.getRef<RigidBody>();
    _collider = self.getRef<Collider>();
    _counter = self.getRef<Counter>();
    if (!sprite) sprite = self.getRef<Image>();
}

void Ball::Init(BallManager& manager) { _ballManager = manager.gameObject().getRef<BallManager>(); }

// Both directions must agree. The ball keeps its cell pointer after leaving, so a non-null
// _gridPosition alone proves nothing: the cell may be empty or hold another ball by then.
bool Ball::IsOnBoard() const { return _gridPosition && _gridPosition->Ball.get() == this; }

// --- Colour --------------------------------------------------------------------------

void Ball::SetBallColor(BallColors color) {
    // The logical colour is stored even when there is no image to paint, so colour matching does
    // not depend on a sprite.
    _color = color;
    // Called for its side effect too: for the seven real colours it has just written the outline
    // that is compared below.
    Color drawn = getRealColor(color);
    Image* image = sprite.get();
    if (!image) return;
    image->color = drawn;
    bool symbols = ColorSymbols::Enabled(engine().settings());
    if (const ColorSymbols::Look* look = symbols ? ColorSymbols::LookOf(color) : nullptr) {
        image->color = look->tint;
        // The rim follows the symbol tint only if it is still the rim of the drawn colour. Any
        // other outline, such as one left alone by White, is kept.
        if (image->outlineColor == RimOf(drawn)) image->outlineColor = RimOf(look->tint);
    }
    ColorSymbols::Dress(*image, color, symbols);
    // Comes last so that the ice goes over whatever the colour and symbol steps set. An armed
    // freeze ball and a ball caught by one both get it.
    if (FrozenBall || frozen_) ColorSymbols::DressFrozen(*image);
}

Color Ball::DrawnColour(BallColors color) {
    auto value = static_cast<std::size_t>(color);
    return value < ColorLooks.size() ? ColorLooks[value].drawn : Color::White();
}

void Ball::Freeze(BallColors color) {
    // The flag is set before recolouring because SetBallColor reads it to decide on the ice; it is
    // not cleared again here, so later recolours keep the ice.
    frozen_ = true;
    SetBallColor(color);
}

// Scales the three channels and keeps the rim opaque: a channel of 1.0 becomes 0.45 while alpha
// stays 1.
Color Ball::RimOf(Color drawn) { return Color{drawn.r * RimShade, drawn.g * RimShade, drawn.b * RimShade, 1.0f}; }

Color Ball::getRealColor(BallColors color) {
    // The cast to an unsigned type turns a negative value into a huge one, so a single upper bound
    // check covers both ends of the table.
    auto value = static_cast<std::size_t>(color);
    if (value >= ColorLooks.size()) return Color::White();
    const ColorLook& look = ColorLooks[value];
    if (look.setsOutline)
        if (Image* image = sprite.get()) image->outlineColor = RimOf(look.drawn);
    return look.drawn;
}

// --- Body and layers -----------------------------------------------------------------

void Ball::FixPosition() {
    _isMoving = false;
    if (RigidBody* body = _rigidBody.get()) body->setType(BodyType::Static);
}

void Ball::SetGravity() {
    if (RigidBody* body = _rigidBody.get()) {
        body->setType(BodyType::Dynamic);
        body->setGravityScale(LeaveBoardGravity);
    }
}

void Ball::addForce(Vec3 force) {
    if (RigidBody* body = _rigidBody.get()) body->addForce(force.xy());
    _isMoving = true;
}

void Ball::releaseFromGun(GameObject* bulletRoot) { gameObject().setParent(bulletRoot, true); }

void Ball::WasShoot(GameObject* bulletRoot, Vec3 force) {
    releaseFromGun(bulletRoot);
    addForce(force);
}

void Ball::SetNewLayer(std::string_view newLayer) {
    int layer = GameLayer(newLayer);
    if (layer < 0) {
        Log::Write("Ball " + gameObject().name() + ": no physics layer named '" + std::string(newLayer) + "'");
        return;
    }
    gameObject().setLayer(layer);
    if (Collider* collider = _collider.get()) {
        // Switching the collider off and on makes the engine drop its present contacts and test
        // them again under the new layer.
        collider->setEnabled(false);
        collider->setEnabled(true);
    }
}

// --- Snap ----------------------------------------------------------------------------

bool Ball::AssignBulletToGrid(const GridCell* gridClue) {
    BallManager* manager = _ballManager.get();
    return manager && manager->AssignBulletToGrid(*this, gridClue);
}

bool Ball::AssignBulletToGrid(Vec3 position) {
    BallManager* manager = _ballManager.get();
    return manager && manager->AssignBulletToGrid(*this, position);
}

// --- Leaving the board ---------------------------------------------------------------

void Ball::RemoveBall() { engine().destroy(gameObject()); }

// One point per call. Both ways of leaving the board call it once, so a ball must not be sent
// through either of them twice.
void Ball::addOwnPoint() {
    if (auto* score = Score::instance.get()) score->AddPoint();
}

// The delayed removal runs on the ball's Counter; a ball without one is not removed by this path.
void Ball::leaveBoard() {
    if (Counter* counter = _counter.get())
        counter->StartTimerUpdateSeconds(LeaveBoardSeconds, [this] { RemoveBall(); }, nullptr);
}

void Ball::EffectExplodeBall() {
    startRoutine(scoreCouroutine());
    addOwnPoint();
    SetGravity();
    // The upper end is excluded, so each axis gets -2000 to 1999. Drawing in two statements fixes
    // the order of the draws; as arguments of one call their order would be unspecified.
    int x = engine().random().range(-ExplodePush, ExplodePush);
    int y = engine().random().range(-ExplodePush, ExplodePush);
    releaseFromGun(gameObject().parent());
    addForce(Vec3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    leaveBoard();
}

void Ball::EffectFallingBall() {
    startRoutine(scoreCouroutine());
    addOwnPoint();
    SetGravity();
    leaveBoard();
}

void Ball::MakeBallFall() {
    // The cell empties in the same step, so the next shot can take it and no search
    // finds this ball again: it scores once, and what hung only from it drops.
    if (BallManager* manager = _ballManager.get(); manager && IsOnBoard()) manager->removeBallFromGrid(*_gridPosition);
    EffectExplodeBall();
    SetNewLayer(Common::LAYER_NONE);
    // This fires before the 3 s timer that EffectExplodeBall started, so a knocked-down ball goes
    // after 2.5 s.
    invoke(BoosterRemovalSeconds, [this] { RemoveBall(); });
}

// While on the first layer the ball can drop clear of its neighbours; the second makes it
// catchable.
Routine Ball::scoreCouroutine() {
    SetNewLayer(Common::LAYER_NONE);
    co_await WaitSeconds{FallLayerDelay};
    SetNewLayer(Common::LAYER_FALLBALL);
}

// --- Contacts ------------------------------------------------------------------------

void Ball::onContactBegin(const Contact& contact) {
    // Only a fired shot reacts; balls on the board, leaving it or waiting in the gun
    // leave their contacts to the physics.
    if (!_isMoving || !gameObject().compareTag(Common::TAG_BULLET) || !contact.other) return;
    GameObject& other = *contact.other;
    bool touchedBall = other.compareTag(Common::TAG_BALL);
    if (!touchedBall && !other.compareTag(Common::TAG_WALL)) {
        // The side walls carry no tag: the shot rebounds from them.
        if (other.layer() == GameLayer(Common::LAYER_WALL))
            if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::Rebound);
        return;
    }
    // The shot stops where it touched, not where the rest of the physics step took it.
    if (contact.selfAtTouch) gameObject().setPosition(*contact.selfAtTouch);
    // Has to come before the booster and snap steps. It clears _isMoving, so a further contact of
    // the same shot is ignored by the check at the top, and it sets the ball tag by which
    // strikeAround finds the shot itself.
    becomeGridBall();
    if (const BoosterKind* booster = ArmedWith()) {
        // A booster spent on the top boundary knocks nothing down.
        if (touchedBall) strikeAround(*booster);
        RemoveBall();
        return;
    }
    landPlainShot(other, touchedBall);
}

void Ball::becomeGridBall() {
    gameObject().setTag(Common::TAG_BALL);
    SetNewLayer(Common::LAYER_BALL);
    FixPosition();
}

void Ball::landPlainShot(GameObject& other, bool touchedBall) {
    bool placed = false;
    if (touchedBall) {
        const Ball* touched = other.getComponent<Ball>();
        // A touched object without a Ball, or a ball without a cell, passes null; the manager then
        // finds no place and removes the shot.
        placed = AssignBulletToGrid(touched ? touched->GetGridPosition() : nullptr);
    } else {
        placed = AssignBulletToGrid(other.localPosition());
    }
    // An unplaced shot has no cell to start a colour search from, and the snap has usually removed
    // it already.
    if (!placed) return;
    if (BallManager* manager = _ballManager.get()) manager->ExplodeSameColorBall(*this);
}

void Ball::strikeAround(const BoosterKind& booster) {
    const bool freezes = booster.kind == Booster::Freeze;
    Vec3 centre = gameObject().position();
    auto cells = EventTrace::Fields::array();
    for (GameObject* object : engine().findAllWithTag(Common::TAG_BALL)) {
        // Measured from centre to centre; a ball exactly at the reach is still hit.
        if (Vec3::Distance(object->position(), centre) > booster.reach) continue;
        Ball* ball = object->getComponent<Ball>();
        // A ball already leaving the board has had its point.
        if (!ball || (ball != this && !ball->IsOnBoard())) continue;
        // The shot itself has no cell to report, so the trace lists only the board balls it
        // struck.
        if (ball != this) cells.push_back({ball->_gridPosition->X, ball->_gridPosition->Y});
        ball->MakeBallFall();
        if (freezes) ball->Freeze(booster.color);
    }
    engine().service<EventTrace>().emit("knock_down", {{"cells", cells}, {"by", booster.name}});
    // No support check runs here. The flag makes the manager's fixed step run it, which drops the
    // balls that hung from the ones just knocked down.
    if (BallManager* manager = _ballManager.get()) manager->isExploded = true;
    AudioManager* audio = AudioManager::Instance(engine());
    if (audio) audio->Play(freezes ? SoundCue::Freeze : SoundCue::Bomb);
    if (!freezes) showBlast();
}

void Ball::showBlast() {
    if (!blastEffect) return;
    GameObject& blast = engine().instantiate(blastEffect);
    blast.setPosition(gameObject().position());
    blast.setRotation(0.0f);
    GameObject* parent = gameObject().parent();
    // Hung one level above the ball's parent, or at the top when there is no parent, so it does
    // not depend on the ball that is about to be removed.
    blast.setParent(parent ? parent->parent() : nullptr, true);
    engine().destroy(blast, BlastSeconds);
}
