/*
 * Traces a shot's path through the scene and turns it into what the aiming line shows. Scene()
 * picks the objects that can stop a shot, Trace() runs straight segments through them until one is
 * touched, and guide() asks the board where that landing settles.
 */
#include "level/ShotPath.h"

#include "board/BallManager.h"
#include "rules/Common.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/StillCasts.h"
#include "board/Ball.h"
#include "common/GameLayers.h"

namespace {
constexpr float RayLength = 10000.0f;
// The next cast starts this far off the wall, so it does not meet the same wall again.
constexpr float OffTheWall = 1.0f;
}  // namespace

StillCasts ShotPath::Scene(const Physics& physics) {
    const int shotLayer = GameLayer(Common::LAYER_BULLET);
    return StillCasts(physics, [&](const GameObject& o) {
        return (o.compareTag(Common::TAG_BALL) || o.compareTag(Common::TAG_WALL)) &&
               physics.layersCollide(shotLayer, o.layer());
    });
}

ShotPath ShotPath::Trace(const StillCasts& scene, Vec2 origin, Vec2 direction, float radius) {
    const int aimWalls = GameLayer(Common::LAYER_WALL_LINE);
    ShotPath path;
    path.points.push_back(origin);
    Vec2 d = direction.normalized();
    if (d == Vec2{}) return path;
    float lead = 0.0f;  // how far behind the wall ray's start the circle's sweep begins
    for (int segment = 0; segment < MaxSegments; ++segment) {
        // Each segment casts twice: a ray finds the aiming wall, then a circle swept no farther
        // than that wall looks for something to stop on. After a turn the ray starts 1 ahead, so a
        // wall hit at 400 gives a sweep of 401.
        std::optional<RayHit> wall = scene.rayCast(origin + d * lead, d, RayLength, aimWalls);
        const float reach = lead + (wall ? wall->distance : RayLength);
        if (std::optional<CircleHit> hit = scene.circleCast(origin, d, reach, radius)) {
            path.points.push_back(hit->centre);
            path.touched = hit->object;
            return path;
        }
        // Nothing ahead: touched stays null and the last point is where this segment began.
        if (!wall) return path;
        origin = wall->point;
        path.points.push_back(origin);
        d = Vec2{-d.x, d.y};
        lead = OffTheWall;
    }
    return path;
}

bool ShotPath::ceiling() const { return touched && touched->compareTag(Common::TAG_WALL); }

ShotGuide ShotPath::guide(const BallManager& board) const {
    ShotGuide shown;
    if (!touched) return shown;
    shown.ceiling = ceiling();
    if (!shown.ceiling) {
        const Ball* ball = touched->getComponent<Ball>();
        shown.endCell = ball && ball->IsOnBoard() ? ball->GetGridPosition() : nullptr;
        // A null endCell is what the ceiling passes on below, so a ball without a cell returns
        // here and leaves predicted null.
        if (!shown.endCell) return shown;
    }
    shown.predicted = board.FindSnapCell(shown.endCell, Vec3{points.back()});
    return shown;
}
