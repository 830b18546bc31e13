#pragma once
#include <concepts>
#include <memory>

class GameObject;

// A non-owning reference to a scene object, or to a component on one. It reads empty
// (get() == nullptr) from the moment the engine destroys the object; it never keeps the
// object alive. Copyable, cheap, and safe to hold in game classes and grid cells. Only
// the object makes one (GameObject::ref, GameObject::getRef); a Ref to a derived
// component converts to a Ref to its base.
template <class T>
class Ref {
public:
    Ref() = default;
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : object_(other.object_), target_(other.target_) {}

    T* get() const { return object_.expired() ? nullptr : target_; }
    // Precondition: the Ref is not empty (check get() or bool first).
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { object_.reset(); target_ = nullptr; }
    // Identity: two references are the same when they name the same target.
    bool operator==(const Ref& o) const { return target_ == o.target_ && !object_.owner_before(o.object_) && !o.object_.owner_before(object_); }

private:
    friend class GameObject;
    template <class U>
    friend class Ref;
    Ref(std::weak_ptr<GameObject> object, T* target) : object_(std::move(object)), target_(target) {}

    std::weak_ptr<GameObject> object_;
    T* target_ = nullptr;
};
