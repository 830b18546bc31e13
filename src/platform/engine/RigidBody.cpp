/*
 * Holds a body's settings in its own fields and carries them over to Box2D. A setter stores its
 * value and calls changed(), which reaches Physics only while attached, so values set earlier
 * simply wait in the fields. applySettings() then puts them on body_.
 */
#include "platform/engine/RigidBody.h"

#include <array>
#include <string>

#include <box2d/box2d.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"
#include "platform/engine/Physics.h"

namespace {
// Indexed by BodyType.
constexpr std::array<b2BodyType, 3> Box2DTypes{b2_staticBody, b2_kinematicBody, b2_dynamicBody};

b2BodyType toBox2D(BodyType type) { return Box2DTypes[static_cast<std::size_t>(type)]; }
}  // namespace

void RigidBody::onAttach() {
    physics_ = &engine().physics();
    physics_->add(*this);
}

void RigidBody::onDetach() {
    if (!physics_) return;
    physics_->remove(*this);
    physics_ = nullptr;
}

void RigidBody::changed() {
    if (physics_) physics_->bodyChanged(*this);
}

void RigidBody::setType(BodyType type) {
    type_ = type;
    changed();
}

void RigidBody::setGravityScale(float scale) {
    gravityScale_ = scale;
    changed();
}

void RigidBody::setBullet(bool bullet) {
    bullet_ = bullet;
    changed();
}

void RigidBody::setMass(float mass) {
    // Negated so that NaN, which fails every comparison, is refused along with zero and negative
    // masses.
    if (!(mass > 0.0f)) {
        Log::Write("RigidBody on '" + gameObject().name() + "': mass must be above 0, not " + std::to_string(mass) +
                   "; keeping " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
    changed();
}

void RigidBody::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    changed();
}

void RigidBody::addForce(Vec2 force) { pendingForce_ = pendingForce_ + force; }

Vec2 RigidBody::velocity() const {
    // A velocity just set reads back unchanged while it is still pending or there is no body.
    // Otherwise Box2D's metres are scaled: 2 m/s reads as 100 pixels per second.
    if (velocityDirty_ || !body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return Vec2{v.x, v.y} * Physics::PixelsPerMetre;
}

void RigidBody::setVelocity(Vec2 velocity) {
    pendingVelocity_ = velocity;
    velocityDirty_ = true;
}

void RigidBody::applySettings() {
    if (!body_) return;
    body_->SetType(toBox2D(type_));
    body_->SetGravityScale(gravityScale_);
    body_->SetBullet(bullet_);
    body_->SetFixedRotation(fixedRotation_);
    // Comes last because SetType and SetFixedRotation make Box2D recompute the mass from the
    // shapes.
    applyMass();
}

void RigidBody::applyMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    // The shapes (density 1) give the centre and the spread of the mass; mass() gives its
    // amount, so inertia scales with it.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) {
        // With shapes weighing 4 and mass_ at 2, the inertia is halved.
        data.I *= mass_ / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

Vec3 RigidBody::drawPosition(float fraction) const {
    const GameObject& object = gameObject();
    // A differing version means the object was moved after the step, so blending would draw it at
    // a stale place.
    if (type_ == BodyType::Static || !stepped_ || object.transformVersion() != stepVersion_) return object.position();
    // From x 100 to 110, a fraction of 0.25 gives 102.5.
    return stepStart_ + (stepEnd_ - stepStart_) * fraction;
}
