#pragma once
#include "platform/engine/Component.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

class b2Body;
class Physics;

enum class BodyType { Static, Kinematic, Dynamic };

// A physics body on its object. Static and kinematic bodies follow their object's world
// transform (moving a parent moves them before the next step); dynamic bodies write
// their place back to the object after every step. Units are screen pixels and seconds.
// An object with a Collider and no RigidBody gets a static body of its own.
class RigidBody : public Component {
public:
    BodyType type() const { return type_; }
    void setType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Continuous collision: a fast body never tunnels through another.
    bool bullet() const { return bullet_; }
    void setBullet(bool bullet);
    float mass() const { return mass_; }
    void setMass(float mass);
    // A force (mass x pixels / s^2) applied during the next physics step only, the way a
    // continuous force acts: the speed changes by force / mass x step length.
    void addForce(Vec2 force);
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Where to draw a moving body between two fixed steps: `fraction` (0..1) of the way
    // from its place before the last step to its place after it, so motion looks even
    // when frames and steps do not line up. Bodies the game placed since, and bodies that
    // do not move under physics, are drawn where they are.
    Vec3 drawPosition(float fraction) const;
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

private:
    friend class Physics;
    void onAttach() override;
    void onDetach() override;
    void changed();
    // Physics side: puts type, gravity scale, bullet, rotation and mass on body_.
    void applySettings();
    // Box2D recomputes mass from the shapes whenever they change; this puts mass() back.
    void applyMass();

    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1.0f;
    bool bullet_ = false;
    bool fixedRotation_ = true;
    float mass_ = 1.0f;
    Vec2 pendingForce_;
    Vec2 pendingVelocity_;
    Vec3 stepStart_;
    Vec3 stepEnd_;
    unsigned stepVersion_ = 0;
    bool stepped_ = false;
    bool velocityDirty_ = false;
    b2Body* body_ = nullptr;
    Physics* physics_ = nullptr;
};
