/*
 * Shows where a shot would go and fires the gun, from the pointer or the keys. Each frame the
 * input decides whether to trace the path again; the traced points become dotted segments under
 * the pivot, and a ring marks the predicted landing place. The same trace supplies the guide
 * handed to the gun. Segments are kept and reused between frames.
 */
#include "level/AimingShotLine.h"

#include <cmath>
#include <optional>

#include "board/BallManager.h"
#include "rules/Common.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/StillCasts.h"
#include "level/Gun.h"
#include "level/InputController.h"

void AimingShotLine::onFrame() {
    const Input& input = engine().input();
    // A press on a button is the button's: it neither shows the line nor fires.
    const bool aims = !engine().pointerPressOnButton();
    if (aims && input.pointerWentDown()) calculateLineBasedPhysics();
    if (aims && input.pointerHeld()) calculateLineBasedPhysics();
    // Hiding first loses nothing: fireGun traces the path afresh and does not read the segments.
    if (aims && input.pointerReleased()) {
        hideTrajectory();
        fireGun();
    }
    const InputController* controller = controller_.find(engine());
    if (!controller) return;
    // A pointer press takes over from the keys. Otherwise a path shown by turning stays up,
    // redrawn each frame, until the fire key.
    if (aims && input.pointerWentDown()) keyPathShown_ = false;
    if (controller->turning()) keyPathShown_ = true;
    if (keyPathShown_) calculateLineBasedPhysics();
    // Ignored while the pointer is held, so the two ways of aiming cannot fire over each other.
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
    Gun* g = engine().findObjectOfType<Gun>();
    if (!g) return;
    // The guide is a local, so the pointer passed on is good only during the call to shoot.
    std::optional<ShotGuide> shown = guide();
    g->shoot(engine().input().pointerPosition(), shown ? &*shown : nullptr);
}

ShotPath AimingShotLine::path() const {
    const GameObject* gunNode = gun.get();
    if (!gunNode) return {};
    return ShotPath::Trace(ShotPath::Scene(engine().physics()), gunNode->position().xy(), gunNode->up().xy(), shotRadius);
}

std::optional<ShotGuide> AimingShotLine::guide() const {
    const BallManager* board = ballManager.get();
    ShotPath shot = path();
    if (!board || !shot.touched) return std::nullopt;
    return shot.guide(*board);
}

void AimingShotLine::calculateLineBasedPhysics() {
    GameObject* pivot = linePivot.get();
    const BallManager* board = ballManager.get();
    if (!gun || !pivot) return;
    ShotPath shot = path();
    std::vector<Vec2> points = shot.points;
    // From world space to the pivot's, because the segments are its children.
    for (Vec2& p : points) p = pivot->inverseTransformPoint(Vec3{p}).xy();
    // Makes at least as many segments as points, one more than the loop needs, so the index below
    // stays in range.
    prepareLines(static_cast<int>(points.size()));
    GameObject* bullet = engine().findWithTag(Common::TAG_BULLET);
    const Image* bulletImage = bullet ? bullet->getComponent<Image>() : nullptr;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        GameObject* segment = lineSegments[i].get();
        if (!segment) continue;
        drawTextureBasedLine(*segment, points[i], points[i + 1]);
        if (Image* image = segment->getComponent<Image>(); image && bulletImage) image->color = bulletImage->color;
    }
    showRing(board && shot.touched ? std::optional<ShotGuide>(shot.guide(*board)) : std::nullopt);
}

void AimingShotLine::showRing(const std::optional<ShotGuide>& shown) {
    GameObject* ring = landingRing.get();
    GameObject* pivot = linePivot.get();
    const BallManager* board = ballManager.get();
    if (!ring || !pivot || !board) return;
    const GameObject* grid = board->PivotGrid.get();
    const bool foreseen = shown && shown->predicted && grid;
    // From the grid's space through the world to the pivot's.
    if (foreseen) ring->setLocalPosition(pivot->inverseTransformPoint(grid->transformPoint(shown->predicted->Position)));
    ring->setActive(foreseen);
}

void AimingShotLine::prepareLines(int count) {
    GameObject* pivot = linePivot.get();
    // The pool grows but does not shrink. All segments are then switched off, so a shorter path
    // leaves no old ones showing.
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
    // Turning the up axis by t gives (-sin t, cos t), hence atan2(-x, y). With zero length there
    // is no direction and the old rotation stays.
    Vec2 along = start - end;
    float length = along.length();
    texture.setLocalPosition(Vec3{(start + end) / 2.0f});
    // The segment's long side lies on the line: its local up axis runs along it.
    if (length > 0.0f) texture.setLocalRotation(std::atan2(-along.x, along.y));
    if (Image* image = texture.getComponent<Image>()) {
        // A segment five widths long repeats the dot five times, so dots keep their shape at any
        // length.
        image->size = Vec2{SegmentWidth, length};
        // The picture is one dot: repeat it along the segment.
        image->uvRect = Image::Rect{0.0f, 0.0f, 1.0f, length / SegmentWidth};
    }
    texture.setActive(true);
}
