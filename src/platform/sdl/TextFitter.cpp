/*
 * Breaks a text into words, fills lines greedily at the asked size and starts again one pixel
 * smaller until the block fits its box. layOut drives that search, at measures a single size, and
 * Fonts keeps the font opened for each size so that later layouts reuse it. SDL_ttf runs from
 * constructor to destructor, and the fonts must be closed before it stops.
 */
#include "platform/sdl/TextFitter.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

struct TextFitter::Fonts {
    std::filesystem::path file;
    std::map<int, TTF_Font*> open;

    TTF_Font* at(int pixelSize) {
        if (auto it = open.find(pixelSize); it != open.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
        // A failed open is not stored, so the next call for this size tries the file again.
        if (f) open[pixelSize] = f;
        return f;
    }
    int width(TTF_Font* f, const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
        return w;
    }
};

TextFitter::TextFitter(std::filesystem::path font) : fonts_(std::make_unique<Fonts>()) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    fonts_->file = std::move(font);
    if (!fonts_->at(24)) {
        // The destructor does not run when the constructor throws, so the library is stopped here.
        TTF_Quit();
        throw std::runtime_error("cannot open font " + fonts_->file.string() + ": " + TTF_GetError());
    }
}

TextFitter::~TextFitter() {
    for (auto& [size, f] : fonts_->open) TTF_CloseFont(f);
    TTF_Quit();
}

// Greedy breaking: each line takes words while they fit the width; a word wider than the
// box stands on a line of its own (and the layout then does not fit).
TextFitter::Layout TextFitter::at(const std::vector<std::string>& words, int pixelSize, float boxWidth) {
    Layout layout;
    layout.pixelSize = pixelSize;
    TTF_Font* f = fonts_->at(pixelSize);
    if (!f) {
        layout.fits = false;
        return layout;
    }
    layout.lineSkip = TTF_FontLineSkip(f);
    for (const std::string& word : words) {
        if (!layout.lines.empty()) {
            std::string longer = layout.lines.back() + " " + word;
            if (boxWidth <= 0.0f || static_cast<float>(fonts_->width(f, longer)) <= boxWidth) {
                layout.lines.back() = std::move(longer);
                continue;
            }
        }
        layout.lines.push_back(word);
    }
    for (const std::string& line : layout.lines) layout.width = std::max(layout.width, fonts_->width(f, line));
    const int lines = static_cast<int>(layout.lines.size());
    // The last line counts its full height, not a skip: height 20, skip 24 and three lines give 20
    // + 2 * 24 = 68.
    layout.height = lines <= 1 ? TTF_FontHeight(f) : TTF_FontHeight(f) + (lines - 1) * layout.lineSkip;
    return layout;
}

TextFitter::Layout TextFitter::layOut(const std::string& text, int pixelSize, float boxWidth, float boxHeight) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        // Neighbouring separators give an empty stretch, which is dropped, so no line gets doubled
        // spaces.
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Rounded up: asked for 24, the share is 14.4, so 15 still counts as fitting and 14 does not.
    const int smallest = std::max(1, static_cast<int>(std::ceil(static_cast<float>(pixelSize) * SmallestShare)));
    auto fitsBox = [&](const Layout& l) {
        bool wide = boxWidth > 0.0f && static_cast<float>(l.width) > boxWidth;
        bool tall = boxHeight > 0.0f && l.lines.size() > 1 && static_cast<float>(l.height) > boxHeight;
        return !wide && !tall;
    };
    Layout layout = at(words, pixelSize, boxWidth);
    // A pixel smaller each time: a smaller size can break the lines elsewhere, so no
    // size is skipped.
    while (!fitsBox(layout) && layout.pixelSize > 1) layout = at(words, layout.pixelSize - 1, boxWidth);
    layout.fits = fitsBox(layout) && layout.pixelSize >= smallest;
    return layout;
}
