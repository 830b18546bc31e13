#pragma once
#include "platform/paint/ArtPixels.h"
#include "platform/base/Screen.h"

// Painters for the scrolling backgrounds: four sets (day, sunset, night, winter) of five
// layers, each 450 units wide and joining up with itself when repeated sideways.
namespace ArtScenery {

inline constexpr float Width = Screen::Size.x;
inline constexpr float Height = Screen::Size.y;

// Layer 0 sky, 1 far hills, 2 near hills with trees, 3 clouds, 4 ground. Only the sky
// is opaque: each layer shows the ones behind it above its outline.
void paint(ArtPixels& p, int set, int layer);

}  // namespace ArtScenery
