#pragma once
#include "platform/base/Ref.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

// The component of type T that a scene holds one of, for a caller that asks for it every
// frame: what engine.findObjectOfType<T>() gives, searched for again only once the one found
// before is gone or switched off. While that one stays live no other can come before it
// (there is no other), so the answer is the search's without searching every component.
template <class T>
class SoleComponent {
public:
    T* find(const Engine& engine) {
        if (T* held = held_.get(); held && !held->gameObject().destroyRequested() && held->gameObject().activeInHierarchy())
            return held;
        T* found = engine.findObjectOfType<T>();
        held_ = found ? found->gameObject().getRef(*found) : Ref<T>{};
        return found;
    }

private:
    Ref<T> held_;
};
