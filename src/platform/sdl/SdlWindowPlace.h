#pragma once
#include <SDL2/SDL.h>

#include <utility>

#include "platform/engine/Display.h"

// The window's place on the desktop as SDL tells it, and the checks before one is given.
namespace SdlWindowPlace {

Display::WindowPlace Of(SDL_Window* window);
// Whether the whole of `place` lies within its screen's usable area (a screen unplugged or
// made smaller since leaves it out).
bool FitsItsScreen(const Display::WindowPlace& place);
// A first window on `screen`: the game's portrait shape at FirstHeightShare of the
// screen's usable height, narrower where the screen is too narrow for that.
std::pair<int, int> FirstSize(int screen);
constexpr float FirstHeightShare = 0.8f;

}  // namespace SdlWindowPlace
