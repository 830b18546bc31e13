/*
 * Answers questions about the screen by looking up objects by name in the engine. Where the object
 * or the component it needs is missing, the answer is empty rather than an error.
 */
#include "tools/AutoplayScreen.h"

#include <charconv>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"

namespace AutoplayScreen {

bool Shown(const Engine& engine, std::string_view name) { return engine.findByName(name) != nullptr; }

std::optional<Vec3> Button(const Engine& engine, std::string_view name) {
    GameObject* object = engine.findByName(name);
    if (!object) return std::nullopt;
    const ::Button* button = object->getComponent<::Button>();
    if (!button || !button->interactable) return std::nullopt;
    // The climb starts at the object itself, so a button without a parent is its own root and must
    // carry the canvas.
    const GameObject* root = object;
    while (root->parent()) root = root->parent();
    if (!root->getComponent<Canvas>()) return std::nullopt;
    return object->position();
}

std::optional<int> Number(const Engine& engine, std::string_view name) {
    GameObject* object = engine.findByName(name);
    const Text* text = object ? object->getComponent<Text>() : nullptr;
    if (!text) return std::nullopt;
    int value = 0;
    const std::string& s = text->text;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole text: "12" gives 12, while "12/20" and an empty text give
    // nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace AutoplayScreen
