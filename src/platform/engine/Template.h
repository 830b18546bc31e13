#pragma once
#include <functional>
#include <string>

class GameObject;

// A recipe that builds an object: copying a template into the scene makes a fresh
// object, runs the recipe on it (components, children, settings), then its creation calls.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};
