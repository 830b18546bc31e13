/*
 * Renders lines of text to textures and remembers them, along with the opened fonts and the fitted
 * layouts. A line is looked up by size, outline and text; a miss fetches the font, renders a
 * surface and uploads it. Lines and layouts are each emptied whole on reaching MaxLines, while
 * fonts stay open until destruction.
 */
#include "platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/Log.h"

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::filesystem::path font)
    : renderer_(renderer), fontFile_(std::move(font)), fitter_(fontFile_) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    // Open one size now so that a bad font file fails at start-up, not mid-game.
    if (!this->font(24, 0)) {
        // The destructor does not run when a constructor throws, so the TTF_Init above is balanced
        // here.
        TTF_Quit();
        throw std::runtime_error("cannot open font " + fontFile_.string() + ": " + TTF_GetError());
    }
}

SdlTextCache::~SdlTextCache() {
    clear();
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

// An outline is a setting of the font itself, so each outline width has fonts of its own.
TTF_Font* SdlTextCache::font(int pixelSize, int outline) {
    auto key = std::make_pair(pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    if (f) fonts_[key] = f;
    return f;
}

SdlTextCache::Line SdlTextCache::line(const std::string& text, int pixelSize, int outline) {
    if (text.empty()) return {};
    // Clamping comes before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    auto key = std::make_tuple(pixelSize, outline, text);
    if (auto it = lines_.find(key); it != lines_.end()) return it->second;
    if (lines_.size() >= MaxLines) clear();
    Line made;
    TTF_Font* f = font(pixelSize, outline);
    // Rendered in white, so a colour multiplied in when drawing can give any tint, and the key
    // needs no colour.
    SDL_Surface* surface = f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (surface) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        made.width = surface->w;
        made.height = surface->h;
        SDL_FreeSurface(surface);
        if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    } else {
        Log::Write("cannot render text \"" + text + "\": " + TTF_GetError());
    }
    // A failed line is stored too, with a null texture, so it is not rendered and logged again on
    // every call.
    lines_[key] = made;
    return made;
}

const TextFitter::Layout& SdlTextCache::layout(const std::string& text, int pixelSize, float boxWidth, float boxHeight) {
    // Box sides are keyed in quarter pixels: 100.1 and 100.0 both give 400 and share the layout
    // made for whichever came first.
    auto key = std::make_tuple(text, pixelSize, static_cast<int>(std::lround(boxWidth * 4.0f)),
                               static_cast<int>(std::lround(boxHeight * 4.0f)));
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    if (layouts_.size() >= MaxLines) layouts_.clear();
    return layouts_[key] = fitter_.layOut(text, pixelSize, boxWidth, boxHeight);
}

void SdlTextCache::clear() {
    for (auto& [key, l] : lines_)
        if (l.texture) SDL_DestroyTexture(l.texture);
    lines_.clear();
}
