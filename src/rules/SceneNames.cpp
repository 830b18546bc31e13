#include "rules/SceneNames.h"

#include <initializer_list>

std::string GameSceneNames::Level(int number) { return "Level" + std::to_string(number); }

bool GameSceneNames::IsScene(std::string_view name) {
    for (std::string_view fixed : {StartMenu, LevelMenu, MainMenu, GameCompleted})
        if (name == fixed) return true;
    for (int number = 1; number <= LevelCount; ++number)
        if (name == Level(number)) return true;
    return false;
}
