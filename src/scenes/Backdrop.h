#pragma once

class Engine;

// Adds the scrolling background of a level (picture set 0..3; other values wrap) to the
// scene being built. Call it before the level's own objects so it is drawn behind them.
void AddLevelBackdrop(Engine& engine, int backgroundSet);

// The menus' background: five layers drifting at their own rates while the camera moves
// to the right by itself, their picture set switched with the arrow keys. Puts the
// camera at the world origin, so the menus' world is centred on the screen.
// `arrowKeysSwitchSets` off leaves the arrow keys to the focus ring alone.
void AddMenuBackdrop(Engine& engine, int backgroundSet, bool arrowKeysSwitchSets = true);
