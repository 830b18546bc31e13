/*
 * Small builders from which the scenes put together their canvases, pictures, texts, buttons and
 * switches. The richer ones stack on the simpler: a switch is a button, a button is a picture with
 * a press area and a text child, and a panel is a picture with fixed art. Each creates its objects
 * in the engine and returns one for the caller to adjust, so its order of children is something
 * callers rely on.
 */
#include "scenes/SceneWidgets.h"

#include <algorithm>
#include <utility>

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "common/AudioManager.h"
#include "menus/MenuFocus.h"
#include "menus/SwitchLabel.h"

namespace SceneWidgets {

GameObject& AddCanvas(Engine& engine, std::string name, int sortingOrder) {
    GameObject& root = engine.createObject(std::move(name));
    root.addComponent<Canvas>().sortingOrder = sortingOrder;
    return root;
}

GameObject& AddPicture(Engine& engine, GameObject* parent, std::string name, Vec3 position, const Picture& picture,
                       Vec2 size, Color tint) {
    GameObject& object = engine.createObject(std::move(name), parent);
    // Relative to the parent, so a button's label at zero sits in the middle of its face.
    object.setLocalPosition(position);
    Image& image = object.addComponent<Image>();
    image.picture = picture;
    image.size = size;
    image.color = tint;
    return object;
}

GameObject& AddText(Engine& engine, GameObject& parent, std::string name, Vec3 position, Message text, int fontSize,
                    Vec2 size) {
    GameObject& object = engine.createObject(std::move(name), &parent);
    object.setLocalPosition(position);
    Text& widget = object.addComponent<Text>();
    widget.text = std::move(text);
    widget.fontSize = fontSize;
    widget.size = size;
    return object;
}

// Text with a dark outline around its letters. The outline follows the font size in whole units:
// size 40 gives 4, while size 18 would give 1 and is raised to 2.
GameObject& AddSceneryText(Engine& engine, GameObject& parent, std::string name, Vec3 position, Message text,
                           int fontSize, Vec2 size) {
    constexpr Color Ring{0.08f, 0.12f, 0.28f, 1.0f};
    GameObject& object = AddText(engine, parent, std::move(name), position, std::move(text), fontSize, size);
    Text& widget = *object.getComponent<Text>();
    // A tenth of the letters' size, at least 2 units: thick enough to read, thin enough
    // to keep the letters' shape.
    widget.outlineWidth = std::max(2, fontSize / 10);
    widget.outlineColor = Ring;
    return object;
}

GameObject& AddButton(Engine& engine, GameObject& parent, std::string name, Vec3 position, Vec2 size,
                      const Picture& face, Message label, std::function<void()> onClick, int labelSize,
                      Color tint) {
    // The name is copied here, not moved, because the label's name is made from it further down.
    GameObject& object = AddPicture(engine, &parent, name, position, face, size, tint);
    Button& button = object.addComponent<Button>();
    button.size = size;
    // Every press is heard, before what it does (a scene change takes the player away).
    Engine* owner = &engine;
    button.onClick.push_back([owner] {
        if (AudioManager* audio = AudioManager::Instance(*owner)) audio->Play(SoundCue::MenuPress);
    });
    // An empty action is left out, since calling an empty std::function throws. Such a button only
    // makes its sound.
    if (onClick) button.onClick.push_back(std::move(onClick));
    if (!label.empty()) {
        // The label keeps clear of the face's rounded ends and its rim.
        const Vec2 labelBox{size.x - size.y * 0.25f, size.y - 4.0f};
        // Must stay the button's first child, as callers fetch it with child(0); a button with an
        // empty label has no such child. For a 300 by 50 button the text gets 287.5 by 46.
        GameObject& text = AddText(engine, object, name + "Label", {0, 0, 0}, std::move(label), labelSize, labelBox);
        text.getComponent<Text>()->color = Color{0.15f, 0.15f, 0.25f, 1};
    }
    return object;
}

GameObject& AddSwitch(Engine& engine, GameObject& parent, std::string name, Message what, Vec3 position,
                      Vec2 size, std::function<bool()> isOn, std::function<void()> flip, int labelSize) {
    // Read once for the first label, before isOn is moved into the follower below. A switch
    // without isOn starts as off.
    const bool on = isOn && isOn();
    GameObject& button = AddButton(engine, parent, name, position, size, ArtBook::picture(ArtNames::Button),
                                   SwitchLabel::Reading(what, on), std::move(flip), labelSize);
    // Holds the switch's wording, the state callback and a ref to the label, so the text can be
    // written anew when the state changes.
    SwitchLabel& follower = button.addComponent<SwitchLabel>();
    follower.what = std::move(what);
    follower.isOn = std::move(isOn);
    follower.label = button.child(0)->getRef<Text>();
    return button;
}

GameObject& AddPanel(Engine& engine, GameObject& parent, std::string name, Vec3 position, Vec2 size, Color tint) {
    return AddPicture(engine, &parent, std::move(name), position, ArtBook::picture(ArtNames::Panel), size, tint);
}

MenuFocus& AddMenuFocus(Engine& engine, bool sideArrows, bool onlyOnPanels) {
    // Above every other canvas of our screens.
    constexpr int FocusCanvasOrder = 1000;
    constexpr Color FocusTint{1.0f, 0.85f, 0.1f, 1.0f};
    GameObject& canvas = AddCanvas(engine, "MenuFocus", FocusCanvasOrder);
    GameObject& ring = AddPicture(engine, &canvas, "FocusMarker", {}, ArtBook::picture(ArtNames::FocusFrame), {1, 1}, FocusTint);
    // The marker starts hidden, with a size of 1 by 1 that is no real frame. The component sits on
    // the canvas instead of the marker and is given a ref to it.
    ring.setActive(false);
    MenuFocus& focus = canvas.addComponent<MenuFocus>();
    focus.marker = ring.ref();
    focus.sideArrows = sideArrows;
    focus.onlyOnPanels = onlyOnPanels;
    return focus;
}

}  // namespace SceneWidgets
