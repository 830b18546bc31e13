#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameObject;

// The scene's objects by tag, each list in scene order (creation numbers rising), so the
// game's every-frame questions ("any ball left?") read one short list instead of the scene.
// Holds objects marked for destruction until the engine drops them.
class TagIndex {
public:
    void add(GameObject& object, long order, std::string_view tag);
    void move(GameObject& object, long order, std::string_view from, std::string_view to);
    // Forgets every object marked for destruction (before they are freed).
    void dropDestroyed();
    // The objects that carry `tag` (an empty list for an unknown tag).
    const std::vector<GameObject*>& tagged(std::string_view tag) const;

private:
    struct Entry {
        std::string tag;
        std::vector<GameObject*> objects;
        std::vector<long> orders;
    };
    // The entry of `tag`, or null. A scene has a handful of tags, and nearly every
    // question is about the one asked last ("Untagged" for every new object).
    const Entry* find(std::string_view tag) const;
    Entry* find(std::string_view tag) { return const_cast<Entry*>(std::as_const(*this).find(tag)); }
    // A deque: entries stay where they are as tags are added, so a list handed out by
    // tagged() stays valid.
    std::deque<Entry> entries_;
    mutable const Entry* last_ = nullptr;
};
