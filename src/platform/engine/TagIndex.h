#pragma once
#include <functional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ScenePool.h"

class GameObject;

// The scene's objects by tag (or by name: the engine keeps one of each), each list in scene
// order (creation numbers rising), so the game's every-frame questions ("any ball left?",
// "is the win screen up?") read one short list instead of the scene.
// Holds objects marked for destruction until the engine drops them.
class TagIndex {
public:
    void add(GameObject& object, long order, std::string_view tag);
    void move(GameObject& object, long order, std::string_view from, std::string_view to);
    // Forgets the objects marked for destruction (before they are freed) among those filed
    // under `keys`, which must hold every such object's own key; the rest of the index is
    // not walked, so a burst's particles do not cost a pass over every ball's name.
    void dropDestroyed(std::vector<std::string_view> keys);
    template <class T>
    using List = std::vector<T, ScenePool::Allocator<T>>;
    // The objects that carry `tag` (an empty list for an unknown tag).
    const List<GameObject*>& tagged(std::string_view tag) const;

private:
    struct Entry {
        List<GameObject*> objects;
        List<long> orders;
    };
    // Names are nearly one per object (balls are named by their cell): keys are hashed,
    // and entries with their lists come from the scene pool, so a scene start's few
    // hundred names cost no search through a tree and no trip to the general heap.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>,
                       ScenePool::Allocator<std::pair<const std::string, Entry>>>
        byTag_;
};
