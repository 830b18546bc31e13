/*
 * Fits the game screen into a window at one scale for both axes and maps window points back
 * through it: 900 x 1000 gives scale 1.25 and side bars of 168.75.
 */
#include "platform/engine/Display.h"
#include "platform/base/Screen.h"

#include <algorithm>

Display::Viewport Display::Letterbox(float windowWidth, float windowHeight) {
    float scale = std::min(windowWidth / Screen::Width, windowHeight / Screen::Height);
    if (scale <= 0.0f) return {};
    return {(windowWidth - Screen::Width * scale) * 0.5f, (windowHeight - Screen::Height * scale) * 0.5f, scale};
}

Vec2 Display::WindowToGame(Vec2 windowPoint, float windowWidth, float windowHeight) {
    Viewport v = Letterbox(windowWidth, windowHeight);
    if (v.scale <= 0.0f) return {};
    float x = (windowPoint.x - v.x) / v.scale;
    float y = (windowPoint.y - v.y) / v.scale;
    return {x, Screen::Height - y};
}
