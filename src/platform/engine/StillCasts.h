#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/Vec2.h"
#include "platform/engine/Physics.h"

// Ray and swept-circle casts for a caller that casts many times while the scene holds still
// (the built-in player tries every direction of one shot against the same board). They give
// exactly the answers of Physics::rayCast and Physics::circleCast, from an index of the
// colliders made once, when this is made: the colliders in the broad phase's order, on a
// grid of cells. Whether and where a collider is touched is still Box2D's own test.
// Contract: nothing in the scene may change while it is in use (no step, no object moved,
// switched, re-layered or destroyed, no collider or body added or removed), and the Physics
// must outlive it. Make a new one after any change.
class StillCasts {
public:
    explicit StillCasts(const Physics& physics);
    ~StillCasts();
    StillCasts(const StillCasts&) = delete;
    StillCasts& operator=(const StillCasts&) = delete;

    // As Physics::rayCast.
    std::optional<RayHit> rayCast(Vec2 origin, Vec2 direction, float distance, int layer) const;
    // As Physics::circleCast.
    std::optional<CircleHit> circleCast(Vec2 origin, Vec2 direction, float distance, float radius,
                                        const std::function<bool(const GameObject&)>& counts) const;
    bool layersCollide(int a, int b) const { return physics_.layersCollide(a, b); }

private:
    struct Index;
    const Physics& physics_;
    std::unique_ptr<Index> index_;
};
