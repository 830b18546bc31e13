#pragma once
#include <cstddef>

#include "platform/engine/ScenePool.h"

class Engine;
class GameObject;

// Anything attached to a scene object: engine parts (bodies, colliders, images, players)
// and the game's behaviours. The object owns its components and destroys them with itself.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    // Components live in the scene pool: a scene start reuses the last scene's memory.
    static void* operator new(std::size_t size) { return ScenePool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ScenePool::release(block, size); }

protected:
    Component() = default;
    // Called once the component sits on its object (the object and engine are reachable).
    virtual void onAttach() {}
    // Called just before the object (and with it the component) is destroyed.
    virtual void onDetach() {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};
