#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

class Engine;
class GameObject;
class Text;

// Small builders for the level's pictures, texts and buttons (screen pixels under a
// canvas, or world units under any node).
namespace LevelWidgets {

GameObject& AddPicture(Engine& engine, GameObject* parent, std::string name, Vec3 position, std::string_view picture,
                       Vec2 size, Color tint = Color::White());
Text& AddText(Engine& engine, GameObject& parent, std::string name, Vec3 position, std::string text, int fontSize,
              Vec2 size = {200.0f, 40.0f});
// A pressable face with its label as a child.
GameObject& AddButton(Engine& engine, GameObject& parent, std::string name, Vec3 position, Vec2 size,
                      std::string_view face, Color tint, std::string label, std::function<void()> onClick);

}  // namespace LevelWidgets
