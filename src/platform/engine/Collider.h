#pragma once
#include "platform/engine/Component.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

class b2Body;
class b2Fixture;
class Physics;

// A collision shape on an object, in the object's local units (scaled with it).
// A trigger (sensor) reports entries but pushes nothing. Switching a collider off and on
// makes the physics evaluate its contacts anew (as after a layer change).
class Collider : public Component {
public:
    enum class Shape { Circle, Box, Edge };

    Shape shape() const { return shape_; }
    void setCircle(float radius, Vec2 offset = {});
    void setBox(Vec2 size, Vec2 offset = {});
    void setEdge(Vec2 a, Vec2 b);
    float radius() const { return radius_; }
    Vec2 size() const { return size_; }
    Vec2 offset() const { return offset_; }
    Vec2 edgeA() const { return edgeA_; }
    Vec2 edgeB() const { return edgeB_; }

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float restitution() const { return restitution_; }
    void setRestitution(float restitution);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    friend class Physics;
    void onAttach() override;
    void onDetach() override;
    void changed();
    // Physics side: builds this collider's fixture on `body`, sized by the object's world scale.
    b2Fixture* createFixture(b2Body& body, Vec3 worldScale);

    Shape shape_ = Shape::Circle;
    float radius_ = 0.5f;
    Vec2 size_{1, 1};
    Vec2 offset_;
    Vec2 edgeA_;
    Vec2 edgeB_;
    bool trigger_ = false;
    float friction_ = 0.0f;
    float restitution_ = 0.0f;
    bool enabled_ = true;
    b2Fixture* fixture_ = nullptr;
    bool dirty_ = true;
    Physics* physics_ = nullptr;
};
