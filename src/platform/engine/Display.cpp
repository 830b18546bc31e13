#include "platform/engine/Display.h"

#include <algorithm>

#include "platform/sdl/SdlDisplay.h"

std::unique_ptr<Display> Display::Create(bool offscreen, bool fullscreen) {
    return std::make_unique<SdlDisplay>(offscreen, fullscreen);
}

Display::Viewport Display::Letterbox(float windowWidth, float windowHeight) {
    float scale = std::min(windowWidth / ScreenWidth, windowHeight / ScreenHeight);
    if (scale <= 0.0f) return {};
    return {(windowWidth - ScreenWidth * scale) * 0.5f, (windowHeight - ScreenHeight * scale) * 0.5f, scale};
}

Vec2 Display::WindowToGame(Vec2 windowPoint, float windowWidth, float windowHeight) {
    Viewport v = Letterbox(windowWidth, windowHeight);
    if (v.scale <= 0.0f) return {};
    float x = (windowPoint.x - v.x) / v.scale;
    float y = (windowPoint.y - v.y) / v.scale;
    return {x, ScreenHeight - y};
}
