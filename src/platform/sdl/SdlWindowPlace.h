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
// The same for a usable area of `width` x `height` pixels. A scale within WholeScaleSnap
// of a whole one is taken whole: the picture is then drawn pixel for pixel (or doubled),
// where a window a few per cent off the game's size would have every copy scaled, which
// costs a software renderer twice the time of an idle frame.
std::pair<int, int> FirstSizeWithin(int width, int height);
constexpr float WholeScaleSnap = 0.1f;

}  // namespace SdlWindowPlace
