/*
 * Creates objects for a level's pictures, texts and buttons, each placed relative to its parent
 * and given its component in one call. A button is built from the other two helpers: a picture as
 * its face, a press area on the same object, and a text as its child.
 */
#include "scenes/LevelWidgets.h"

#include "platform/ArtBook.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace {
constexpr int ButtonFontSize = 22;
constexpr Color LabelColor{0.1f, 0.1f, 0.15f, 1.0f};
}  // namespace

GameObject& LevelWidgets::AddPicture(Engine& engine, GameObject* parent, std::string name, Vec3 position,
                                     std::string_view picture, Vec2 size, Color tint) {
    GameObject& object = engine.createObject(std::move(name), parent);
    object.setLocalPosition(position);
    auto& image = object.addComponent<Image>();
    image.picture = ArtBook::picture(picture);
    image.size = size;
    image.color = tint;
    return object;
}

// Returns the component, not its object, so a caller can go on styling the text, as AddButton does
// with the colour.
Text& LevelWidgets::AddText(Engine& engine, GameObject& parent, std::string name, Vec3 position, std::string text,
                            int fontSize, Vec2 size) {
    GameObject& object = engine.createObject(std::move(name), &parent);
    object.setLocalPosition(position);
    auto& line = object.addComponent<Text>();
    line.text = std::move(text);
    line.fontSize = fontSize;
    line.size = size;
    return line;
}

GameObject& LevelWidgets::AddButton(Engine& engine, GameObject& parent, std::string name, Vec3 position, Vec2 size,
                                    std::string_view face, Color tint, std::string label,
                                    std::function<void()> onClick) {
    // `name` is copied here, not moved, because the label's name is built from it below.
    GameObject& object = AddPicture(engine, &parent, name, position, face, size, tint);
    auto& button = object.addComponent<Button>();
    // Face, press area and label share one size, so what is drawn is what can be pressed.
    button.size = size;
    button.onClick.push_back(std::move(onClick));
    // An empty label creates no child at all. Otherwise "Pause" gets a child "Pause Label" at the
    // face's own origin.
    if (!label.empty()) AddText(engine, object, name + " Label", Vec3{}, std::move(label), ButtonFontSize, size).color = LabelColor;
    return object;
}
