#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

class Engine;
class GameObject;
class RigidBody;
class Collider;
class b2World;

// Where a swept circle first touches a collider: its centre then, the touching point on
// the collider, the collider's outward normal there and how far the centre travelled.
struct CircleHit {
    Vec2 centre;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    GameObject* object = nullptr;
};

struct RayHit {
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    GameObject* object = nullptr;
};

// A contact or trigger entry found during a step, delivered after it.
struct PhysicsEvent {
    Ref<GameObject> a;
    Ref<GameObject> b;
    bool trigger = false;
    Vec3 point;
    // Each body's place when the contact began (a bullet's at the moment of impact).
    Vec3 placeA;
    Vec3 placeB;
};

// 2D physics over Box2D. The game sees screen pixels; Box2D runs in metres
// (PixelsPerMetre converts). Which layers meet is a 32 x 32 table; objects on layers
// that do not meet make no contact and no trigger entry.
class Physics {
public:
    static constexpr float PixelsPerMetre = 50.0f;

    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Gravity in pixels per second squared (each body scales it by its gravity scale);
    // (0, -9.81) until set. Box2D caps a body's speed at 5000 pixels per second.
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    // The first non-trigger collider on `layer` along the ray, up to `distance` pixels;
    // it sees objects where game code has put them since the last step.
    std::optional<RayHit> rayCast(Vec2 origin, Vec2 direction, float distance, int layer) const;
    // The first non-trigger collider that a circle of `radius` pixels touches while its
    // centre moves from `origin` along `direction` for up to `distance` pixels, among
    // the colliders whose objects `counts` accepts: Box2D's time of impact, the search its
    // continuous collision makes, against the colliders an AABB query finds around the
    // sweep, so it finds the touch a bullet body meets. One already overlapping at
    // `origin` is met there.
    std::optional<CircleHit> circleCast(Vec2 origin, Vec2 direction, float distance, float radius,
                                        const std::function<bool(const GameObject&)>& counts) const;

    // Called when an object's layer changes, so its contacts are filtered anew.
    void layerChanged(GameObject& object);
    void colliderChanged(Collider& collider);
    void bodyChanged(RigidBody& body);

private:
    // The engine steps the world (EngineDriver::stepPhysics for tests and tools) and the
    // physics components register themselves; behaviours do neither.
    friend class Engine;
    friend class RigidBody;
    friend class Collider;
    friend struct EngineDriver;
    friend class StillCasts;

    // Syncs bodies from their objects, one Box2D step, writes dynamic bodies back, and
    // returns the contacts and trigger entries that began, in the order found.
    std::vector<PhysicsEvent> step(float seconds);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    // The world with bodies and fixtures brought up to date with their objects, for casts.
    const b2World& queryWorld() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};
