#pragma once
#include <optional>
#include <string_view>

#include "platform/base/Vec3.h"

class Engine;

// What the player can see on screen: which named panels are up and where the buttons it
// may press are. Only buttons under a canvas root count; their world position is their
// place on screen.
namespace AutoplayScreen {

// An object of this name is shown (active with all its parents).
bool Shown(const Engine& engine, std::string_view name);
// The screen centre of the named button, when it is shown and pressable.
std::optional<Vec3> Button(const Engine& engine, std::string_view name);
// The whole number a text widget shows, when it shows one.
std::optional<int> Number(const Engine& engine, std::string_view name);

}  // namespace AutoplayScreen
