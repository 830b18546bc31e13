#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/Vec2.h"
#include "platform/engine/Physics.h"

// Ray and swept-circle casts for a caller that casts many times while the scene holds still
// (the built-in player tries every direction of one shot against the same board). They give
// exactly the answers of Physics::rayCast, and of Physics::circleCast among the colliders
// whose objects `stops` accepts, from an index of the colliders made once, when this is
// made: the colliders in the broad phase's order, those a circle stops at on a grid of
// cells. Whether and where a collider is touched is still Box2D's own test.
// Contract: nothing in the scene may change while it is in use (no step, no object moved,
// switched, re-layered or destroyed, no collider or body added or removed), and the Physics
// must outlive it. Make a new one after any change.
class StillCasts {
public:
    StillCasts(const Physics& physics, const std::function<bool(const GameObject&)>& stops);
    ~StillCasts();
    StillCasts(StillCasts&&) noexcept;
    StillCasts& operator=(StillCasts&&) noexcept;

    // As Physics::rayCast.
    std::optional<RayHit> rayCast(Vec2 origin, Vec2 direction, float distance, int layer) const;
    // As Physics::circleCast with `stops` for what counts.
    std::optional<CircleHit> circleCast(Vec2 origin, Vec2 direction, float distance, float radius) const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
};
