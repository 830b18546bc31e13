/*
 * Appends the number unpadded and unchecked: 7 gives "Level7" or "Puzzle7".
 */
#include "rules/SceneNames.h"

std::string GameSceneNames::Level(int number) { return "Level" + std::to_string(number); }

std::string GameSceneNames::Puzzle(int number) { return "Puzzle" + std::to_string(number); }
