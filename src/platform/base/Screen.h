#pragma once
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

// The game's portrait screen: 450 x 800 pixels, origin bottom-left, y up. The window
// letterboxes it, the camera starts on its centre and every layout is measured on it.
namespace Screen {
inline constexpr int Width = 450;
inline constexpr int Height = 800;
inline constexpr Vec2 Size{static_cast<float>(Width), static_cast<float>(Height)};
inline constexpr Vec3 Centre{Size.x / 2.0f, Size.y / 2.0f, 0.0f};
}  // namespace Screen
