#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/ScenePool.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"

class Behaviour;
class Engine;

// A scene object: name, tag, physics layer, active flag, a place in the hierarchy,
// a 2D transform (local position, scale and rotation about z) and its components.
// The engine owns every object (create them with Engine::createObject or
// Engine::instantiate); hold them through Ref, which reads empty once they are gone.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    Ref<GameObject> ref() { return Ref<GameObject>(weak_from_this(), this); }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    // The engine's tag index follows the change at once.
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Moving to another layer asks the physics to filter this object's contacts anew.
    void setLayer(int layer);

    bool activeSelf() const { return active_; }
    void setActive(bool active);
    bool activeInHierarchy() const;

    // True once Engine::destroy has been asked for it (it still exists until the
    // end of the current step or frame).
    bool destroyRequested() const { return destroyRequested_; }

    // Hierarchy: a parent and ordered children; the parent does not own them (the engine does).
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // keepWorld: the object keeps its place, scale and turn on screen; otherwise its
    // local values stay and it moves with its new parent.
    void setParent(GameObject* parent, bool keepWorld = true);

    // Local transform, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    // Radians, counter-clockwise; 0 means the up axis is (0, 1).
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float radians);

    // World transform (screen pixels for a scene laid out in screen space), worked out
    // through the parents only when this object or one of them changed since last asked.
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float radians);
    Vec3 lossyScale() const;
    // The world up axis (unit length): straight up is (0, 1, 0).
    Vec3 up() const;
    // Turns the object so that its up axis points along `direction` (ignored if zero).
    void setUp(Vec3 direction);
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Bumped whenever this object's or an ancestor's transform changes.
    unsigned transformVersion() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    Ref<T> getRef() {
        return Ref<T>(weak_from_this(), getComponent<T>());
    }
    // A Ref to one given component of this object's (of several of one type, say).
    template <class T>
    Ref<T> getRef(T& component) {
        return Ref<T>(weak_from_this(), &component);
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Lists an object keeps for its life; their memory comes from the scene pool.
    template <class T>
    using List = std::vector<T, ScenePool::Allocator<T>>;

    const List<std::unique_ptr<Component>>& components() const { return components_; }
    // The behaviours among the components, in the same order.
    const List<Behaviour*>& behaviours() const { return behaviours_; }

private:
    friend class Engine;
    void attach(std::unique_ptr<Component> component);
    void detachAll();
    void touchTransform();
    // Brings the cached world transform up to date.
    void refreshWorld() const;

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyRequested_ = false;
    bool survivesSceneChange_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0.0f;
    unsigned ownVersion_ = 0;
    // Creation number in the engine: scene order.
    long order_ = 0;
    mutable unsigned worldVersion_ = 0;
    mutable Vec3 worldPosition_;
    mutable float worldRotation_ = 0.0f;
    mutable Vec3 worldScale_;
    List<std::unique_ptr<Component>> components_;
    List<Behaviour*> behaviours_;
};
