#pragma once
#include <optional>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Template.h"
#include "play/ShotGuide.h"

class BallManager;
struct RayHit;

// While the pointer is held, draws the path the shot will take: straight segments from
// the gun, mirrored at the side boundaries, up to the first ball in the way. At the
// release it hides the path and fires the gun. The path follows the gun's direction, not
// the pointer. Keys aim likewise: while they turn the gun the path shows, and it stays
// until the fire key fires the gun.
class AimingShotLine : public Behaviour {
public:
    struct Ray {
        Vec2 origin;
        Vec2 direction;
    };

    static constexpr float RayLength = 10000.0f;
    static constexpr float SegmentWidth = 33.0f;

    // The gun's node: its position starts the path, its up axis gives the first direction.
    Ref<GameObject> gun;
    // An image tagged "Trajectory"; one copy per segment.
    Template segmentTemplate;
    // Segments hang under it; the path is laid out in its local frame.
    Ref<GameObject> linePivot;
    // Made on demand and reused; spare ones stay hidden.
    std::vector<Ref<GameObject>> lineSegments;
    // The board whose snap rule foresees where the shot settles.
    Ref<BallManager> ballManager;

    // What the line shows for the gun's current direction; empty when it ends on nothing.
    std::optional<ShotGuide> guide();

    void calculateLineBasedPhysics();
    std::vector<Vec2> raycastRecursive(Ray ray);
    static Vec2 findOppositePoint(Vec2 p, Vec2 pline) { return {p.x, 2.0f * pline.y - p.y}; }
    void prepareLines(int count);
    void drawTextureBasedLine(GameObject& texture, Vec2 start, Vec2 end);

    void onFrame() override;

private:
    void hideTrajectory();
    void fireGun();

    bool keyPathShown_ = false;
    // The ball the last cast of raycastRecursive ended on.
    const GameObject* lastBall_ = nullptr;
    Vec2 lastBallPoint_;
};
