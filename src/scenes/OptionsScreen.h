#pragma once
#include <functional>

class Engine;
class GameObject;
class OptionsPanel;

// The options screen (see OptionsPanel), hidden, at the top of `canvas`: a shade over
// everything behind it, the switches page and the keys page. With `resetProgress`, the
// switches page also leads to a page that asks before it runs it.
OptionsPanel& AddOptionsScreen(Engine& engine, GameObject& canvas, std::function<void()> resetProgress = {});
