/*
 * Casts rays from the gun and lays a chain of textured segments over the points they hit. Each
 * frame the pointer, then the keys, decide whether that chain is redrawn, or hidden and the gun
 * fired. Drawing and firing each cast the path anew: drawing turns the points into segments, while
 * firing asks the board which cell the shot would snap to. The casts hand over the ball they ended
 * on through lastBall_ and lastBallPoint_.
 */
#include "play/AimingShotLine.h"

#include <array>
#include <cmath>
#include <optional>

#include "board/BallManager.h"
#include "board/Common.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics.h"
#include "play/Ball.h"
#include "play/Gun.h"
#include "play/InputController.h"

namespace {
// What ends the path: the balls of the board, pandas included, so the line never runs
// through a panda that the shot would hit.
constexpr std::array<const char*, 2> BallLayers{Common::LAYER_BALL, Common::LAYER_PANDA};

// At equal distances a wins, so the layer cast first keeps its hit.
std::optional<RayHit> nearer(std::optional<RayHit> a, std::optional<RayHit> b) {
    if (!a) return b;
    if (!b) return a;
    return b->distance < a->distance ? b : a;
}
}  // namespace

void AimingShotLine::onFrame() {
    const Input& input = engine().input();
    if (input.pointerWentDown()) calculateLineBasedPhysics();
    if (input.pointerHeld()) calculateLineBasedPhysics();
    if (input.pointerReleased()) {
        hideTrajectory();
        fireGun();
    }
    const InputController* controller = engine().findObjectOfType<InputController>();
    if (!controller) return;
    if (input.pointerWentDown()) keyPathShown_ = false;
    if (controller->turning()) keyPathShown_ = true;
    if (keyPathShown_) calculateLineBasedPhysics();
    // The fire key is ignored while the pointer is held, because the release fires. Hiding comes
    // after the redraw above, so the path is gone in the frame of the shot.
    if (controller->fireWentDown() && !input.pointerHeld()) {
        keyPathShown_ = false;
        hideTrajectory();
        fireGun();
    }
}

void AimingShotLine::hideTrajectory() {
    for (GameObject* segment : engine().findAllWithTag(Common::TAG_TRAJECTORY)) segment->setActive(false);
}

void AimingShotLine::fireGun() {
    // The gun decides whether it fires: it must be loaded and not blocked.
    std::optional<ShotGuide> shown = guide();
    // The guide is a local of this call, so the pointer is good only until shoot returns.
    if (Gun* g = engine().findObjectOfType<Gun>()) g->shoot(engine().input().pointerPosition(), shown ? &*shown : nullptr);
}

std::optional<ShotGuide> AimingShotLine::guide() {
    GameObject* gunNode = gun.get();
    BallManager* board = ballManager.get();
    if (!gunNode || !board) return std::nullopt;
    // The casts set lastBall_ only when they hit a ball; one left from an earlier cast would
    // otherwise pass for this shot's target.
    lastBall_ = nullptr;
    raycastRecursive({gunNode->position().xy(), gunNode->up().xy().normalized()});
    const Ball* ball = lastBall_ ? lastBall_->getComponent<Ball>() : nullptr;
    if (!ball || !ball->GetGridPosition()) return std::nullopt;
    ShotGuide shown;
    shown.endCell = ball->GetGridPosition();
    shown.predicted = board->FindSnapCell(shown.endCell, Vec3{lastBallPoint_});
    return shown;
}

void AimingShotLine::calculateLineBasedPhysics() {
    GameObject* gunNode = gun.get();
    GameObject* pivot = linePivot.get();
    if (!gunNode || !pivot) return;
    Ray first{gunNode->position().xy(), gunNode->up().xy().normalized()};
    std::vector<Vec2> path{first.origin};
    for (Vec2 p : raycastRecursive(first)) path.push_back(p);
    for (Vec2& p : path) p = pivot->inverseTransformPoint(Vec3{p}).xy();
    // A path of gun, wall and ball has three points but draws two segments. Asking for three
    // leaves one hidden and keeps the indices below within the list.
    prepareLines(static_cast<int>(path.size()));
    GameObject* bullet = engine().findWithTag(Common::TAG_BULLET);
    const Image* bulletImage = bullet ? bullet->getComponent<Image>() : nullptr;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        GameObject* segment = lineSegments[i].get();
        if (!segment) continue;
        drawTextureBasedLine(*segment, path[i], path[i + 1]);
        if (Image* image = segment->getComponent<Image>(); image && bulletImage) image->color = bulletImage->color;
    }
}

std::vector<Vec2> AimingShotLine::raycastRecursive(Ray ray) {
    Physics& physics = engine().physics();
    std::optional<RayHit> wallHit =
        physics.rayCast(ray.origin, ray.direction, RayLength, Layers::NameToLayer(Common::LAYER_WALL_LINE));
    std::optional<RayHit> ballHit;
    for (const char* layer : BallLayers)
        ballHit = nearer(ballHit, physics.rayCast(ray.origin, ray.direction, RayLength, Layers::NameToLayer(layer)));
    // A ball ends the path even when a wall lies nearer.
    if (ballHit) {
        lastBall_ = ballHit->object;
        lastBallPoint_ = ballHit->point;
        return {ballHit->point};
    }
    if (ray.direction == Vec2{}) return {Vec2{}};
    // With neither ball nor wall ahead this leg adds no point, so the path stops at the last
    // bounce.
    if (!wallHit) return {};
    Vec2 p = wallHit->point;
    // The difference turns x round and keeps y, which mirrors at an upright wall: from (0, 0) to a
    // hit at (100, 50) the opposite point is (0, 100), and the new direction (-100, 50).
    Vec2 reflected = findOppositePoint(ray.origin, p) - p;
    Vec2 unit = reflected.normalized();
    // One pixel off the wall, so the next cast does not find the same wall again.
    Ray next{p + unit, unit};
    std::vector<Vec2> points{p};
    for (Vec2 q : raycastRecursive(next)) points.push_back(q);
    return points;
}

void AimingShotLine::prepareLines(int count) {
    GameObject* pivot = linePivot.get();
    while (pivot && static_cast<int>(lineSegments.size()) < count) {
        GameObject& segment = engine().instantiate(segmentTemplate);
        segment.setParent(pivot, true);
        segment.setLocalScale(Vec3{1.0f, 1.0f, 1.0f});
        lineSegments.push_back(segment.ref());
    }
    for (const Ref<GameObject>& segment : lineSegments)
        if (GameObject* s = segment.get()) s->setActive(false);
}

void AimingShotLine::drawTextureBasedLine(GameObject& texture, Vec2 start, Vec2 end) {
    // Up turned by an angle t points to (-sin t, cos t), hence the atan2 arguments below. From (0,
    // 0) to (330, 0) along is (-330, 0): a quarter turn, with the dot repeated 330 / 33 = 10
    // times.
    Vec2 along = start - end;
    float length = along.length();
    texture.setLocalPosition(Vec3{(start + end) / 2.0f});
    // The segment's long side lies on the line: its local up axis runs along it.
    if (length > 0.0f) texture.setLocalRotation(std::atan2(-along.x, along.y));
    if (Image* image = texture.getComponent<Image>()) {
        image->size = Vec2{SegmentWidth, length};
        // The picture is one dot: repeat it along the segment.
        image->uvRect = Image::Rect{0.0f, 0.0f, 1.0f, length / SegmentWidth};
    }
    texture.setActive(true);
}
