/*
 * Keeps a scene object's transform, hierarchy links and component list, and tells the engine or
 * the physics what changed. The local values are the stored truth; world values are a cache that
 * refreshWorld rebuilds when the highest version along the parent chain differs from the cached
 * one. Transform setters end in touchTransform, which stamps only this object, so children notice
 * a moved parent on their next read without being visited.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"

namespace {
constexpr std::size_t ComponentsReserved = 6;

Vec3 rotate(Vec3 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 scaled(Vec3 v, Vec3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

// An axis scaled to zero gives 0 instead of infinity, so a point on it cannot be recovered.
Vec3 unscaled(Vec3 v, Vec3 s) {
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Engine& Component::engine() const { return owner_->engine(); }

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
    touchTransform();
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    engine_.physics().layerChanged(*this);
}

void GameObject::setName(std::string name) {
    if (name == name_) return;
    // The new name is in place before the engine hears of it, so the object shows the new one and
    // `old` carries the previous.
    std::string old = std::exchange(name_, std::move(name));
    engine_.nameChanged(*this, old);
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, std::move(tag));
    engine_.tagChanged(*this, old);
}

void GameObject::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    engine_.noteSceneChange();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Read before relinking, because afterwards the world values would be worked out through the
    // new parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        // With the world place at (10, 0) and an unturned parent at (4, 0) scaled by 2, the local
        // position becomes (3, 0).
        localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? worldRot - parent_->rotation() : worldRot;
        localScale_ = parent_ ? unscaled(worldScale, parent_->lossyScale()) : worldScale;
    }
    touchTransform();
}

void GameObject::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touchTransform();
}

void GameObject::setLocalScale(Vec3 s) {
    localScale_ = s;
    touchTransform();
}

void GameObject::setLocalRotation(float radians) {
    localRotation_ = radians;
    touchTransform();
}

Vec3 GameObject::transformPoint(Vec3 local) const {
    // Scale, then turn, then move: (1, 0) scaled by 2, turned a quarter and moved by (5, 5) gives
    // (5, 7).
    Vec3 inParent = localPosition_ + rotate(scaled(local, localScale_), localRotation_);
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    // Ancestors are undone first, outermost to innermost, then this object's own steps in reverse
    // order.
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    return unscaled(rotate(inParent - localPosition_, -localRotation_), localScale_);
}

void GameObject::refreshWorld() const {
    unsigned version = transformVersion();
    if (version == worldVersion_) return;
    worldPosition_ = parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
    worldRotation_ = parent_ ? parent_->rotation() + localRotation_ : localRotation_;
    // Multiplied axis by axis without regard to rotation, so under a turned, unevenly scaled
    // parent this is only approximate.
    worldScale_ = parent_ ? scaled(parent_->lossyScale(), localScale_) : localScale_;
    worldVersion_ = version;
}

Vec3 GameObject::position() const {
    refreshWorld();
    return worldPosition_;
}

void GameObject::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

float GameObject::rotation() const {
    refreshWorld();
    return worldRotation_;
}

void GameObject::setRotation(float radians) { setLocalRotation(parent_ ? radians - parent_->rotation() : radians); }

Vec3 GameObject::lossyScale() const {
    refreshWorld();
    return worldScale_;
}

Vec3 GameObject::up() const {
    float r = rotation();
    return {-std::sin(r), std::cos(r), 0.0f};
}

void GameObject::setUp(Vec3 direction) {
    if (direction.x == 0.0f && direction.y == 0.0f) return;
    // Inverse of up(): direction (-1, 0) gives atan2(1, 0), a quarter turn counter-clockwise.
    setRotation(std::atan2(-direction.x, direction.y));
}

unsigned GameObject::transformVersion() const {
    unsigned v = 0;
    // With own version 5 and a parent at 9 the result is 9. A new parent may carry lower numbers,
    // which is why setParent stamps the object even when its local values stay.
    for (const GameObject* o = this; o; o = o->parent_) v = std::max(v, o->ownVersion_);
    return v;
}

void GameObject::touchTransform() { ownVersion_ = engine_.noteSceneChange(); }

void GameObject::attach(std::unique_ptr<Component> component) {
    // Set first, since engine() goes through the owner and the calls below may need it.
    component->owner_ = this;
    // `component` is null once moved into the list; this reference stays good because the heap
    // object itself does not move.
    Component& attached = *component;
    // Room for an ordinary object's components at once, not regrown one by one.
    if (components_.empty()) components_.reserve(ComponentsReserved);
    components_.push_back(std::move(component));
    // The one type test a behaviour ever needs: the engine files it by call kind here.
    if (auto* behaviour = ComponentCast<Behaviour>(&attached)) {
        if (behaviours_.empty()) behaviours_.reserve(ComponentsReserved);
        behaviours_.push_back(behaviour);
        engine_.behaviourAttached(*this, *behaviour, components_.size() - 1);
    }
    // Last, so the component is already listed and can be found through getComponent.
    attached.onAttach();
}

void GameObject::detachAll() {
    // Only notifies; the components stay in the list, still owned by this object.
    for (auto& c : components_) c->onDetach();
}
