#pragma once

class Engine;
struct GameConfig;

// "Main Menu": play, the studio's three pages; holding the back key quits.
void BuildMainMenuScene(Engine& engine, const GameConfig& config);
