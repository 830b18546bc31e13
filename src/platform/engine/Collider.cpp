/*
 * Holds a collider's shape and surface settings and turns them into a Box2D fixture when the
 * physics asks for one. A change of shape, trigger or enabled state marks the collider dirty and
 * tells the physics, while friction and restitution go straight to a fixture that already exists.
 */
#include "platform/engine/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <box2d/box2d.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"

namespace {
// Box2D cannot weigh a shape without area; a zero-scaled object keeps a speck of one.
constexpr float MinExtentMetres = 0.001f;

// Keeps the sign of the scale, so the offset of a mirrored object is mirrored too; extentMetres
// drops it, because a size cannot be negative.
b2Vec2 toMetres(Vec2 local, Vec3 scale) {
    return {local.x * scale.x / Physics::PixelsPerMetre, local.y * scale.y / Physics::PixelsPerMetre};
}

float extentMetres(float pixels) { return std::max(MinExtentMetres, std::abs(pixels) / Physics::PixelsPerMetre); }
}  // namespace

void Collider::onAttach() {
    physics_ = &engine().physics();
    physics_->add(*this);
}

void Collider::onDetach() {
    if (!physics_) return;
    physics_->remove(*this);
    physics_ = nullptr;
}

// Before attachment there is no physics to tell; the dirty mark then stands until createFixture
// clears it.
void Collider::changed() {
    dirty_ = true;
    if (physics_) physics_->colliderChanged(*this);
}

void Collider::setCircle(float radius, Vec2 offset) {
    shape_ = Shape::Circle;
    radius_ = radius;
    offset_ = offset;
    changed();
}

void Collider::setBox(Vec2 size, Vec2 offset) {
    shape_ = Shape::Box;
    size_ = size;
    offset_ = offset;
    changed();
}

void Collider::setEdge(Vec2 a, Vec2 b) {
    shape_ = Shape::Edge;
    edgeA_ = a;
    edgeB_ = b;
    changed();
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    changed();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    if (fixture_) fixture_->SetFriction(friction);
}

void Collider::setRestitution(float restitution) {
    restitution_ = restitution;
    if (fixture_) fixture_->SetRestitution(restitution);
}

void Collider::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
}

b2Fixture* Collider::createFixture(b2Body& body, Vec3 worldScale) {
    b2FixtureDef def;
    def.isSensor = trigger_;
    def.friction = friction_;
    def.restitution = restitution_;
    def.density = 1.0f;
    // colliderOf reads this address back, so the collider must outlive its fixture.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);

    // Declared outside the switch because def only points at its shape; CreateFixture makes its
    // own copy.
    b2CircleShape circle;
    b2PolygonShape box;
    b2EdgeShape edge;
    switch (shape_) {
    case Shape::Circle:
        // A circle stays round under uneven scale: the larger axis sizes it.
        circle.m_radius = extentMetres(radius_ * std::max(std::abs(worldScale.x), std::abs(worldScale.y)));
        circle.m_p = toMetres(offset_, worldScale);
        def.shape = &circle;
        break;
    case Shape::Box:
        // SetAsBox takes half extents: a width of 100 at scale 2 passes 100 pixels, not 200.
        box.SetAsBox(extentMetres(size_.x * worldScale.x / 2.0f), extentMetres(size_.y * worldScale.y / 2.0f),
                     toMetres(offset_, worldScale), 0.0f);
        def.shape = &box;
        break;
    case Shape::Edge:
        edge.SetTwoSided(toMetres(edgeA_, worldScale), toMetres(edgeB_, worldScale));
        def.shape = &edge;
        break;
    }
    fixture_ = body.CreateFixture(&def);
    dirty_ = false;
    return fixture_;
}
