#pragma once

class Engine;
class FirstRunGuide;
class GameObject;

// The first-run guide's three steps (see FirstRunGuide) as panels over the middle of the
// level, under `canvas`; it opens by itself when `firstLevel` is true.
FirstRunGuide& AddFirstRunGuide(Engine& engine, GameObject& canvas, bool firstLevel);
