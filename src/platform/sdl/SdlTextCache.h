#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/sdl/TextFitter.h"

// Rendered lines of text on one renderer, in white so that a colour mod tints them, kept
// until the cache grows past its bound (texts that change every frame, like a timer,
// would otherwise pile up).
class SdlTextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // Throws std::runtime_error if the font cannot be opened.
    SdlTextCache(SDL_Renderer* renderer, std::filesystem::path font);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // An empty line (no texture) for empty text or a text the font cannot render. With an
    // outline above 0 it is the ring of that many pixels around the letters, `outline`
    // pixels larger on every side than the plain line.
    Line line(const std::string& text, int pixelSize, int outline = 0);
    // How `text` is broken and sized to fit a box of pixels (see TextFitter), kept as long
    // as the lines are.
    const TextFitter::Layout& layout(const std::string& text, int pixelSize, float boxWidth, float boxHeight);
    void clear();

private:
    static constexpr std::size_t MaxLines = 256;
    TTF_Font* font(int pixelSize, int outline);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<int, int, std::string>, Line> lines_;
    TextFitter fitter_;
    std::map<std::tuple<std::string, int, int, int>, TextFitter::Layout> layouts_;
};
