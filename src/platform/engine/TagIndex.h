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
//
// Names are nearly one per object (balls are named by their cell) and only a few are
// ever looked up: an index of asked keys only lists a key from the first question for it
// on, and a scene start's few hundred other names cost it a failed lookup each.
class TagIndex {
public:
    enum class Keys { Every, AskedOnly };
    explicit TagIndex(Keys keys = Keys::Every) : keys_(keys) {}

    void add(GameObject& object, long order, std::string_view tag);
    void move(GameObject& object, long order, std::string_view from, std::string_view to);
    // Forgets the objects marked for destruction (before they are freed) among those filed
    // under `keys`, which must hold every such object's own key; the rest of the index is
    // not walked, so a burst's particles do not cost a pass over every ball's name.
    void dropDestroyed(std::vector<std::string_view> keys);
    template <class T>
    using List = std::vector<T, ScenePool::Allocator<T>>;
    // The objects that carry `tag` (an empty list for an unknown tag), in an index of every key.
    const List<GameObject*>& tagged(std::string_view tag) const;
    // The same in an index of asked keys: a key asked for the first time is listed from
    // `scene`, every object not yet dropped in creation order, whose key and creation
    // number `describe(object)` gives as a pair; from then on the index keeps it.
    template <class Scene, class Describe>
    const List<GameObject*>& asked(std::string_view key, const Scene& scene, Describe describe) const {
        if (auto it = byTag_.find(key); it != byTag_.end()) return it->second.objects;
        Entry& entry = byTag_.emplace(std::string(key), Entry{}).first->second;
        for (const auto& object : scene) {
            const auto [itsKey, order] = describe(*object);
            if (itsKey != key) continue;
            entry.objects.push_back(&*object);
            entry.orders.push_back(order);
        }
        return entry.objects;
    }

private:
    struct Entry {
        List<GameObject*> objects;
        List<long> orders;
        long drop = 0;  // the last dropDestroyed that cleaned this list
    };
    // Names are nearly one per object (balls are named by their cell): keys are hashed,
    // and entries with their lists come from the scene pool, so a scene start's few
    // hundred names cost no search through a tree and no trip to the general heap.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    Keys keys_;
    long drops_ = 0;
    // Asking lists a key: a question changes what is kept, never what is found.
    mutable std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>,
                               ScenePool::Allocator<std::pair<const std::string, Entry>>>
        byTag_;
};
