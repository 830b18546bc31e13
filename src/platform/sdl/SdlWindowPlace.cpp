#include "platform/sdl/SdlWindowPlace.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Screen.h"

namespace SdlWindowPlace {

Display::WindowPlace Of(SDL_Window* window) {
    Display::WindowPlace place;
    place.screen = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.width, &place.height);
    return place;
}

bool FitsItsScreen(const Display::WindowPlace& place) {
    SDL_Rect usable;
    if (place.screen < 0 || place.screen >= SDL_GetNumVideoDisplays() ||
        SDL_GetDisplayUsableBounds(place.screen, &usable) != 0)
        return false;
    return place.width >= Screen::Width / 4 && place.height >= Screen::Height / 4 && place.x >= usable.x &&
           place.y >= usable.y && place.x + place.width <= usable.x + usable.w &&
           place.y + place.height <= usable.y + usable.h;
}

std::pair<int, int> FirstSize(int screen) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(screen, &usable) != 0 || usable.h <= 0) return {Screen::Width, Screen::Height};
    return FirstSizeWithin(usable.w, usable.h);
}

std::pair<int, int> FirstSizeWithin(int width, int height) {
    // Some room is left beside the window on a screen narrower than the game is tall.
    float fit = std::min(height * FirstHeightShare / Screen::Height, width * 0.9f / Screen::Width);
    // Both shares leave more room than the snap can take, so a snapped window still fits.
    if (const float whole = std::round(fit); whole >= 1.0f && std::abs(fit - whole) <= WholeScaleSnap * whole)
        fit = whole;
    return {static_cast<int>(Screen::Width * fit), static_cast<int>(Screen::Height * fit)};
}

}  // namespace SdlWindowPlace
