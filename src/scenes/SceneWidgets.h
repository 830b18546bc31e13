#pragma once
#include <functional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Message.h"
#include "platform/engine/Picture.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

class Engine;
class GameObject;
class MenuFocus;

// Building blocks of the screens: pictures, texts, buttons and panels, in screen pixels
// under a canvas root (or in world units under any node). A text a player reads is given
// as tr("...") so it follows the language; a plain string shows as it stands.
namespace SceneWidgets {

GameObject& AddCanvas(Engine& engine, std::string name, int sortingOrder = 0);
GameObject& AddPicture(Engine& engine, GameObject* parent, std::string name, Vec3 position, const Picture& picture,
                       Vec2 size, Color tint = Color::White());
GameObject& AddText(Engine& engine, GameObject& parent, std::string name, Vec3 position, Message text,
                    int fontSize = 28, Vec2 size = {400, 48});
// A text over scenery: a dark ring around the letters keeps it readable over clouds,
// sun and moon alike.
GameObject& AddSceneryText(Engine& engine, GameObject& parent, std::string name, Vec3 position, Message text,
                           int fontSize = 28, Vec2 size = {400, 48});
// A pressable face with its label, when it has one, as first child (the level select's
// buttons count on that).
GameObject& AddButton(Engine& engine, GameObject& parent, std::string name, Vec3 position, Vec2 size,
                      const Picture& face, Message label, std::function<void()> onClick, int labelSize = 26,
                      Color tint = Color::White());
// An on/off switch: a button labelled "<what>: on" or "<what>: off" after `isOn`, that
// calls `flip` when pressed. The label follows the switch every frame.
GameObject& AddSwitch(Engine& engine, GameObject& parent, std::string name, Message what, Vec3 position,
                      Vec2 size, std::function<bool()> isOn, std::function<void()> flip, int labelSize = 21);
GameObject& AddPanel(Engine& engine, GameObject& parent, std::string name, Vec3 position, Vec2 size,
                     Color tint = Color{1, 1, 1, 0.92f});

// The keyboard and gamepad focus of a screen (see MenuFocus), with its ring drawn over
// everything else.
MenuFocus& AddMenuFocus(Engine& engine, bool sideArrows = true, bool onlyOnPanels = false);

}  // namespace SceneWidgets
