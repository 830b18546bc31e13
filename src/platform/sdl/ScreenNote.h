#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

class SdlTextCache;

// A short line the window shows over the game for a few seconds (where a screenshot went),
// drawn on top of the scene near the bottom of the screen.
class ScreenNote {
public:
    static constexpr Uint64 ShownMilliseconds = 3000;

    void show(std::string text, Uint64 nowMs);
    bool shown(Uint64 nowMs) const { return nowMs < until_; }
    // Part of a frame's look: it changes as the note comes and goes.
    std::uint64_t look(Uint64 nowMs) const;
    // In the game screen's pixels: the renderer's viewport is the 450 x 800 screen.
    void draw(SDL_Renderer* renderer, SdlTextCache& texts, Uint64 nowMs) const;

private:
    std::string text_;
    Uint64 until_ = 0;
};
