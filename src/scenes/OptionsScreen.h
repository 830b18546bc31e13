#pragma once

class Engine;
class GameObject;
class OptionsPanel;

// The options screen (see OptionsPanel), hidden, at the top of `canvas`: a shade over
// everything behind it, the switches page and the keys page.
OptionsPanel& AddOptionsScreen(Engine& engine, GameObject& canvas);
