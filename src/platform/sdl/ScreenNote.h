#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "platform/base/Screen.h"
#include "platform/engine/Display.h"

class SdlTextCache;

// A short line the window shows over the game for a few seconds (where a screenshot went),
// drawn on top of the screen near its bottom, in the screen's pixels scaled as the screen is.
class ScreenNote {
public:
    static constexpr Uint64 ShownMilliseconds = 3000;
    static constexpr int TextPixels = 15;
    static constexpr int Padding = 10;
    // One line, no wider than this; a longer one loses its start (a file's name ends it).
    static constexpr int WidestLine = Screen::Width - 4 * Padding;

    void show(std::string text, Uint64 nowMs);
    bool shown(Uint64 nowMs) const { return nowMs < until_; }
    // Part of a frame's look: it changes as the note comes and goes.
    std::uint64_t look(Uint64 nowMs) const;
    // Over the screen where `fit` puts it in the window (window pixels); leaves the
    // renderer's scale and viewport at their defaults.
    void draw(SDL_Renderer* renderer, SdlTextCache& texts, const Display::Viewport& fit, Uint64 nowMs) const;

private:
    std::string text_;
    Uint64 until_ = 0;
};
