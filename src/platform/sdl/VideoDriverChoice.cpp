/*
 * Steers SDL's driver by the environment before its video starts, and tells afterwards whether it
 * settled on one that shows nothing. An unset variable and an empty one count alike throughout.
 */
#include "platform/sdl/VideoDriverChoice.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {
// The variable's value, empty when unset.
std::string valueOf(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

constexpr std::array<std::string_view, 3> UnseenDrivers{"offscreen", "dummy", "evdev"};
}  // namespace

namespace VideoDriverChoice {

void Choose() {
    // A named driver or a Wayland display leaves the choice to SDL, even when DISPLAY is set too.
    if (!valueOf("SDL_VIDEODRIVER").empty() || !valueOf("WAYLAND_DISPLAY").empty()) return;
    if (valueOf("DISPLAY").empty()) throw std::runtime_error(NoDisplayLine(""));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

bool FellBackToUnseen() {
    const char* current = SDL_GetCurrentVideoDriver();
    // Without a current driver the name is empty and matches none of the list, so the answer is
    // false.
    const std::string driver = current ? current : "";
    for (std::string_view unseen : UnseenDrivers)
        if (driver == unseen) return valueOf("SDL_VIDEODRIVER") != driver;
    return false;
}

std::string NoDisplayLine(const std::string& reason) {
    std::string display;
    // The first variable with a value wins, so with both set the Wayland one is named.
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (std::string value = valueOf(variable); display.empty() && !value.empty()) display = std::string(variable) + "=" + value;
    if (display.empty()) return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless";
    return "cannot open a window on the display " + display + " (" + reason + "); run with --headless";
}

}  // namespace VideoDriverChoice
