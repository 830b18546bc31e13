#pragma once
#include <optional>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SoleComponent.h"
#include "platform/engine/Template.h"
#include "level/ShotGuide.h"
#include "level/ShotPath.h"

class BallManager;
class InputController;

// While the pointer is held, draws the path the shot will take: dotted segments along
// the shot's centre from the gun, mirrored at the side walls, up to where the ball
// first touches a ball or the boundary above the grid, and a faint ring on the cell it
// will settle in. At the release it hides both and fires the gun, handing it what the
// line showed. The path follows the gun's direction, not the pointer. Keys aim
// likewise: while they turn the gun the path shows, and it stays until the fire key
// fires the gun.
class AimingShotLine : public Behaviour {
public:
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
    // The shot ball's radius on screen.
    float shotRadius = 0.0f;
    // Shown on the foreseen cell; tagged "Trajectory" so it hides with the line.
    Ref<GameObject> landingRing;

    // The path for the gun's current place and direction.
    ShotPath path() const;
    // What the line shows for it; empty when the path meets nothing.
    std::optional<ShotGuide> guide() const;

    void calculateLineBasedPhysics();
    void prepareLines(int count);
    void drawTextureBasedLine(GameObject& texture, Vec2 start, Vec2 end);

    void onFrame() override;

private:
    void hideTrajectory();
    void fireGun();
    void showRing(const std::optional<ShotGuide>& shown);

    bool keyPathShown_ = false;
    // The keys and pad, read every frame.
    SoleComponent<InputController> controller_;
};
