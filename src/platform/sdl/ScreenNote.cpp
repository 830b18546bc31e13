/*
 * Keeps one line of text with the time it expires, and draws it in a dark box centred near the
 * bottom of the screen. A new note replaces the old one and restarts its time.
 */
#include "platform/sdl/ScreenNote.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/base/Screen.h"
#include "platform/sdl/SdlTextCache.h"

namespace {
constexpr int BottomMargin = 24;
}  // namespace

void ScreenNote::show(std::string text, Uint64 nowMs) {
    text_ = std::move(text);
    until_ = nowMs + ShownMilliseconds;
}

// The low bit is forced on so that a visible note never hashes to 0, the value that stands for no
// note.
std::uint64_t ScreenNote::look(Uint64 nowMs) const { return shown(nowMs) ? std::hash<std::string>{}(text_) | 1 : 0; }

void ScreenNote::draw(SDL_Renderer* renderer, SdlTextCache& texts, const Display::Viewport& fit, Uint64 nowMs) const {
    if (!shown(nowMs) || fit.scale <= 0.0f) return;
    SdlTextCache::Line line = texts.line(text_, TextPixels);
    if (!line.texture) return;
    // SDL scales the viewport's origin too, so it is given in screen pixels.
    SDL_RenderSetScale(renderer, fit.scale, fit.scale);
    // With an offset of 100 window pixels and a scale of 2, this gives 50, which SDL multiplies
    // back to 100.
    const SDL_Rect screen{static_cast<int>(std::lround(fit.x / fit.scale)), static_cast<int>(std::lround(fit.y / fit.scale)),
                          Screen::Width, Screen::Height};
    SDL_RenderSetViewport(renderer, &screen);
    // A long path is shown by its end, which names the file.
    const int width = std::min(line.width, WidestLine);
    SDL_Rect source{line.width - width, 0, width, line.height};
    // A line at WidestLine starts its box at 20 - 10 = 10, leaving 10 pixels on either side.
    SDL_Rect box{(Screen::Width - width) / 2 - Padding, Screen::Height - BottomMargin - line.height - 2 * Padding,
                 width + 2 * Padding, line.height + 2 * Padding};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 190);
    SDL_RenderFillRect(renderer, &box);
    SDL_Rect text{box.x + Padding, box.y + Padding, width, line.height};
    // Colour and alpha mods stay on a texture between draws, so both are set here.
    SDL_SetTextureColorMod(line.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(line.texture, 255);
    SDL_RenderCopy(renderer, line.texture, &source, &text);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
}
