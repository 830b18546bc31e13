#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

class GameObject;

// What a template runs on its fresh object. Copies of a template share one recipe (a ball
// keeps a copy of the blast it leaves when it pops, and a level makes hundreds of balls),
// so copying one copies a pointer.
class TemplateBuild {
public:
    TemplateBuild() = default;
    template <class F>
        requires std::invocable<F&, GameObject&> && (!std::same_as<std::decay_t<F>, TemplateBuild>)
    // Not explicit: a lambda stands for a recipe wherever one is asked for.
    TemplateBuild(F build)
        : build_(std::make_shared<const std::function<void(GameObject&)>>(std::move(build))) {}

    explicit operator bool() const { return build_ && *build_; }
    void operator()(GameObject& object) const { (*build_)(object); }

private:
    std::shared_ptr<const std::function<void(GameObject&)>> build_;
};

// A recipe that builds an object: copying a template into the scene makes a fresh
// object, runs the recipe on it (components, children, settings), then its creation calls.
struct Template {
    std::string name;
    TemplateBuild build;

    explicit operator bool() const { return static_cast<bool>(build); }
};
