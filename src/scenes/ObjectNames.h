#pragma once
#include <string>

// Names of scene objects that more than the scene that makes them look for: the built-in
// player finds its way through the menus and levels by them.
namespace ObjectNames {
inline constexpr const char* PlayButton = "PlayButton";
inline constexpr const char* GameManager = "GameManager";
inline constexpr const char* WinScreen = "WinScreen";
inline constexpr const char* GameOverScreen = "GameOverScreen";
inline constexpr const char* ContinueButton = "ContinueButton";
inline constexpr const char* OverRestartButton = "OverRestartButton";
// The level select's button of level `number` (1 to 100).
inline std::string LevelButton(int number) { return "LevelButton_" + std::to_string(number); }
}  // namespace ObjectNames
