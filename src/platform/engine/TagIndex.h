#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// The scene's objects by tag (or by name: the engine keeps one of each), each list in scene
// order (creation numbers rising), so the game's every-frame questions ("any ball left?",
// "is the win screen up?") read one short list instead of the scene.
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
        std::vector<GameObject*> objects;
        std::vector<long> orders;
    };
    std::map<std::string, Entry, std::less<>> byTag_;
};
