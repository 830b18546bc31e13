/*
 * Assembles the physical parts of a level and sets which layers may touch. Build runs the helpers
 * in a fixed order, and each leaves pointers in the LevelPlayfield for later ones to read: the
 * ball manager needs the pivot, the aiming line needs the gun and the ball manager, and the push
 * warning needs the pusher and the deadline. Parts under the board root are measured in grid units
 * and scaled down, while the rest are placed in screen pixels. The collision table is applied by a
 * separate call and does not depend on the parts.
 */
#include "scenes/LevelPlayfield.h"

#include <array>

#include "board/BallManager.h"
#include "rules/Common.h"
#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RigidBody.h"
#include "level/AimingShotLine.h"
#include "common/Counter.h"
#include "level/Deadline.h"
#include "level/Gun.h"
#include "level/InputController.h"
#include "level/PushWarning.h"
#include "level/Pusher.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelTemplates.h"
#include "scenes/SceneWidgets.h"
#include "level/BucketScore.h"
#include "level/BucketScoreBlue.h"
#include "level/BucketScoreCyan.h"
#include "level/BucketScoreGreen.h"
#include "level/BucketScoreGrey.h"
#include "level/BucketScoreYellow.h"
#include "common/GameLayers.h"

namespace L = LevelLayout;

namespace {
// Two layer names that are allowed to touch; they are turned into layer numbers only when the
// table is applied.
struct LayerPair {
    const char* a;
    const char* b;
};

// Every pair not listed here makes no contact: bullets pass each other, the aiming
// line's walls exist for ray casts only, and a ball on "NoInteraction" touches nothing.
constexpr LayerPair MeetingLayers[] = {
    {Common::LAYER_BULLET, Common::LAYER_BALL},     {Common::LAYER_BULLET, Common::LAYER_PANDA},
    {Common::LAYER_BULLET, Common::LAYER_WALL},     {Common::LAYER_DEADLINE, Common::LAYER_BALL},
    {Common::LAYER_DEADLINE, Common::LAYER_PANDA},  {Common::LAYER_FALLBALL, Common::LAYER_BUCKET},
};

// The offset moves the box's centre away from the object's origin. The collider is returned so
// that a caller can go on to make it a trigger or set its surface.
Collider& addBox(GameObject& o, Vec2 size, Vec2 offset = {}) {
    auto& collider = o.addComponent<Collider>();
    collider.setBox(size, offset);
    return collider;
}

// Shots rebound from the side walls without losing speed.
void addSideWall(Engine& engine, const char* name, float centreX) {
    GameObject& wall = engine.createObject(name);
    wall.setLayer(GameLayer(Common::LAYER_WALL));
    // Centred at half the screen height, the 2400-pixel wall runs from -800 to 1600, well past
    // both ends of the screen.
    wall.setLocalPosition(Vec3{centreX, L::ScreenHeight / 2.0f, 0.0f});
    wall.addComponent<RigidBody>().setType(BodyType::Static);
    Collider& collider = addBox(wall, Vec2{L::SideWallThickness, L::SideWallHeight});
    // Without friction the speed along the wall is kept, and full restitution turns the speed
    // across it round, so the shot leaves at the angle it came in.
    collider.setFriction(0.0f);
    collider.setRestitution(1.0f);
}

// A bare edge with no body, on a layer of its own. The x passed in is where a shot's centre turns,
// not where its rim touches: 38 x 450 / 1080 = 15.8 pixels in from each side.
void addAimWall(Engine& engine, const char* name, float x) {
    GameObject& wall = engine.createObject(name);
    wall.setLayer(GameLayer(Common::LAYER_WALL_LINE));
    wall.addComponent<Collider>().setEdge(Vec2{x, L::AimWallBottom}, Vec2{x, L::AimWallTop});
}

// Each side wall is centred half its thickness outside the screen, at -20 and 470, so that the
// inner faces lie exactly at 0 and 450.
void addWalls(Engine& engine) {
    addSideWall(engine, "LeftWall", -L::SideWallThickness / 2.0f);
    addSideWall(engine, "RightWall", L::ScreenWidth + L::SideWallThickness / 2.0f);
    addAimWall(engine, "AimWallLeft", L::AimWallLeft);
    addAimWall(engine, "AimWallRight", L::AimWallRight);
}

// The board root scales the grid frame to the screen; the pivot carries the balls and
// the pusher carries the ceiling, whose touch stops a shot in the top row.
GameObject& addBoard(Engine& engine, LevelPlayfield& parts) {
    GameObject& root = engine.createObject("Board");
    root.setLocalPosition(L::BoardOrigin);
    // From here down, children are sized and placed in grid units; a length given in pixels must
    // be divided by BoardScale, as the ceiling edge's height is.
    root.setLocalScale(Vec3{L::BoardScale, L::BoardScale, 1.0f});
    parts.pivot = &engine.createObject("PivotGrid", &root);

    GameObject& pusher = engine.createObject("Pusher", &root);
    pusher.setLayer(GameLayer(Common::LAYER_PUSHER));
    // The push warning later takes a ref to this counter to read the countdown.
    pusher.addComponent<Counter>();
    parts.pusher = &pusher.addComponent<Pusher>();
    SceneWidgets::AddPicture(engine, &pusher, "CeilingPicture",
                             Vec3{L::GridFrameWidth / 2.0f, L::CeilingPictureSize.y / 2.0f, 0.0f},
                             ArtBook::picture(ArtNames::White), L::CeilingPictureSize,
                             Color{0.22f, 0.2f, 0.3f, 1.0f});
    SceneWidgets::AddPicture(engine, &pusher, "CeilingEdge", Vec3{L::GridFrameWidth / 2.0f, L::CeilingEdgeSize.y / 2.0f, 0.0f},
                             ArtBook::picture(ArtNames::CeilingEdge), L::CeilingEdgeSize);
    // A child of the pusher, so it comes down together with the pictures when the pusher moves.
    GameObject& ceiling = engine.createObject("Ceiling", &pusher);
    ceiling.setTag(Common::TAG_WALL);
    ceiling.setLayer(GameLayer(Common::LAYER_WALL));
    ceiling.addComponent<RigidBody>().setType(BodyType::Static);
    // The offset of half the height puts the lower face at the pusher's origin. The box is 1480
    // wide around 540, so it overhangs the 1080-wide frame by 200 units on each side and leaves no
    // gap at the corners.
    addBox(ceiling, L::CeilingSize, Vec2{L::GridFrameWidth / 2.0f, L::CeilingSize.y / 2.0f});
    return root;
}

// Needs the pivot from addBoard. Both ball templates are built from the same blast template.
void addBallManager(Engine& engine, LevelPlayfield& parts) {
    GameObject& object = engine.createObject("BallManager");
    BallManager& board = object.addComponent<BallManager>();
    Template blast = LevelTemplates::Blast();
    board.BallTemplate = LevelTemplates::NormalBall(blast);
    board.PandaTemplate = LevelTemplates::PandaBall(blast);
    board.PivotGrid = parts.pivot->ref();
    parts.board = &board;
}

// A dynamic body without gravity and a trigger: it meets the static balls of the board.
void addDeadline(Engine& engine, LevelPlayfield& parts) {
    GameObject& line = SceneWidgets::AddPicture(engine, nullptr, "Deadline", L::DeadlinePosition,
                                                ArtBook::picture(ArtNames::Deadline), L::DeadlinePictureSize);
    line.setLayer(GameLayer(Common::LAYER_DEADLINE));
    auto& body = line.addComponent<RigidBody>();
    body.setType(BodyType::Dynamic);
    // The scene has gravity, and a dynamic body would drop out of place without this.
    body.setGravityScale(0.0f);
    // The trigger is 4 pixels high under an 8-pixel picture, so a ball has to reach the middle of
    // the drawn line to touch it. As a trigger it reports the touch without pushing the ball.
    addBox(line, L::DeadlineSize).setTrigger(true);
    parts.deadline = &line.addComponent<Deadline>();
}

void addGun(Engine& engine, LevelPlayfield& parts) {
    GameObject& input = engine.createObject("InputController");
    input.addComponent<Counter>();
    parts.input = &input.addComponent<InputController>();

    SceneWidgets::AddPicture(engine, nullptr, "GunBase", L::GunBasePosition, ArtBook::picture(ArtNames::GunBase),
                             L::GunBaseSize);
    GameObject& gunObject = engine.createObject("Gun");
    gunObject.setLocalPosition(L::GunPosition);
    gunObject.addComponent<Counter>();
    Gun& gun = gunObject.addComponent<Gun>();
    SceneWidgets::AddPicture(engine, &gunObject, "Barrel", L::BarrelOffset, ArtBook::picture(ArtNames::GunBarrel),
                             L::BarrelSize);
    // A child of the gun, so the loaded ball's holder follows the gun's turns along with the
    // barrel.
    GameObject& current = engine.createObject("BulletTransform", &gunObject);
    current.setTag(Common::TAG_CURRENT_BALL);
    // Made without a parent, like the root of the flying shots below, so turning the gun swings
    // neither the waiting ball nor shots already in the air.
    GameObject& next = engine.createObject("PreBulletTransform");
    next.setLocalPosition(L::NextBallPosition);
    GameObject& flying = engine.createObject("BulletsRoot");
    gun.Controller = input.getRef<InputController>();
    gun.Force = L::GunForce;
    gun.BulletTransform = current.ref();
    gun.PreBulletTransform = next.ref();
    gun.BulletsRoot = flying.ref();
    parts.gun = &gun;
}

// Runs after addGun and addBallManager, whose pointers it follows. It stands outside the scaled
// board, so the radius and the ring's size are given already scaled: 15.8 and 33.3 pixels.
void addAimingLine(Engine& engine, LevelPlayfield& parts) {
    GameObject& root = engine.createObject("AimLine");
    auto& line = root.addComponent<AimingShotLine>();
    line.gun = parts.gun->gameObject().ref();
    line.segmentTemplate = LevelTemplates::AimSegment();
    line.linePivot = root.ref();
    line.ballManager = parts.board->gameObject().getRef<BallManager>();
    line.shotRadius = L::BallRadiusOnScreen;
    GameObject& ring = SceneWidgets::AddPicture(engine, &root, "LandingRing", Vec3{},
                                                ArtBook::picture(ArtNames::SymbolRing), L::LandingRingSize,
                                                Color{1.0f, 1.0f, 1.0f, 0.45f});
    ring.setTag(Common::TAG_TRAJECTORY);
    // Starts hidden, as no landing cell is foreseen yet.
    ring.setActive(false);
    line.landingRing = ring.ref();
    parts.aimLine = &root;
}

// One row of the bucket table. The function pointer attaches the bucket's own behaviour and hands
// it back as the base class, so the building loop needs no knowledge of the colours.
struct BucketKind {
    const char* name;
    std::string_view picture;
    BucketScoreBase& (*add)(GameObject&);
};

// Each use with a bucket class gives a plain function with the same signature, which is what lets
// the different classes share one table.
template <class Bucket>
BucketScoreBase& addBucketBehaviour(GameObject& o) {
    return o.addComponent<Bucket>();
}

// Left to right under the board.
const BucketKind Buckets[L::BucketCount] = {
    {"BucketRed", ArtNames::BucketRed, addBucketBehaviour<BucketScore>},
    {"BucketBlue", ArtNames::BucketBlue, addBucketBehaviour<BucketScoreBlue>},
    {"BucketGreen", ArtNames::BucketGreen, addBucketBehaviour<BucketScoreGreen>},
    {"BucketYellow", ArtNames::BucketYellow, addBucketBehaviour<BucketScoreYellow>},
    {"BucketCyan", ArtNames::BucketCyan, addBucketBehaviour<BucketScoreCyan>},
    {"BucketGrey", ArtNames::BucketGrey, addBucketBehaviour<BucketScoreGrey>},
};

void addBuckets(Engine& engine) {
    GameObject& row = engine.createObject("Buckets");
    Template drop = LevelTemplates::Drop();
    for (int i = 0; i < L::BucketCount; ++i) {
        // The table's size is BucketCount, so raising the count without adding a row would leave
        // an entry with a null add; change both together.
        const BucketKind& kind = Buckets[i];
        // Puts each bucket in the middle of its 75-pixel share of the width: the first at 37.5,
        // the last at 412.5.
        Vec3 place{L::BucketWidth * (static_cast<float>(i) + 0.5f), L::BucketY, 0.0f};
        GameObject& bucket =
            SceneWidgets::AddPicture(engine, &row, kind.name, place, ArtBook::picture(kind.picture), L::BucketPictureSize);
        bucket.setLayer(GameLayer(Common::LAYER_BUCKET));
        bucket.addComponent<RigidBody>().setType(BodyType::Static);
        // The mouth is 70 pixels wide in a share of 75, which keeps 5 pixels between neighbouring
        // triggers.
        addBox(bucket, L::BucketMouth).setTrigger(true);
        kind.add(bucket).dropEffect = drop;
    }
}
}  // namespace

// Shuts every pair of the game's layers first and then opens the listed ones. The order matters,
// as shutting last would undo the list. Pairs that involve layer 0 are left as they were.
void ApplyLevelCollisionTable(Engine& engine) {
    Physics& physics = engine.physics();
    for (const GameLayerEntry& a : GameLayerTable())
        for (const GameLayerEntry& b : GameLayerTable())
            if (a.layer != 0 && b.layer != 0) physics.setLayersCollide(a.layer, b.layer, false);
    for (const LayerPair& pair : MeetingLayers) physics.setLayersCollide(GameLayer(pair.a), GameLayer(pair.b), true);
}

namespace {
// On the pusher, after the line exists: it reads the countdown and lights both pictures.
void addPushWarning(Engine& engine, LevelPlayfield& parts) {
    GameObject& pusher = parts.pusher->gameObject();
    PushWarning& warning = pusher.addComponent<PushWarning>();
    warning.countdown = pusher.getRef<Counter>();
    warning.line = parts.deadline->gameObject().getRef<Image>();
    // Found by the name addBoard gave it. If the two names stop matching, the warning is left
    // without its ceiling picture and nothing else reports it.
    if (GameObject* ceiling = engine.findByName("CeilingPicture")) warning.ceiling = ceiling->getRef<Image>();
}
}  // namespace

// Returns plain pointers to objects created in the engine; the struct itself owns none of them. A
// helper moved ahead of one it depends on would follow a null pointer.
LevelPlayfield LevelPlayfield::Build(Engine& engine) {
    LevelPlayfield parts;
    addWalls(engine);
    addBoard(engine, parts);
    addBallManager(engine, parts);
    addDeadline(engine, parts);
    addGun(engine, parts);
    addAimingLine(engine, parts);
    addBuckets(engine);
    addPushWarning(engine, parts);
    return parts;
}
