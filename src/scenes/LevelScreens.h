#pragma once
#include <array>

#include "rules/Boosters.h"

class Engine;
class GameManager;
class GameObject;
class Text;

// What a level shows over the playfield: the score bar with the pause button, the
// booster buttons with their counts, and the pause, win and game-over screens (hidden
// until wanted). Buttons act through the level's game manager and its ButtonUI.
struct LevelScreens {
    Text* score = nullptr;
    Text* pandas = nullptr;
    Text* finalScore = nullptr;
    Text* finalPandas = nullptr;
    Text* winStars = nullptr;
    Text* newBest = nullptr;
    // In the order of BoosterKinds.
    std::array<Text*, BoosterCount> boosterCounts{};
    GameObject* pause = nullptr;
    GameObject* win = nullptr;
    GameObject* gameOver = nullptr;
    // The score bar's canvas, for what else shows over the play.
    GameObject* hud = nullptr;

    static LevelScreens Build(Engine& engine, GameManager& manager);
};

