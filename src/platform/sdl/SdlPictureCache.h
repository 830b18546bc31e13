#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/PictureBook.h"
#include "platform/base/MadeAhead.h"
#include "platform/sdl/SpriteBake.h"

// The textures of the book's pictures on one renderer, painted ahead in spare time or at
// the latest on first use. A picture
// name the book does not know is logged once and drawn as nothing. The book outlives it.
class SdlPictureCache {
public:
    // Pictures painted ahead on another thread.
    using Painter = MadeAhead<PictureImage>;
    // With a painter, the pictures it has painted are taken from it rather than painted here.
    SdlPictureCache(SDL_Renderer* renderer, const PictureBook& book, std::unique_ptr<Painter> painter = nullptr)
        : renderer_(renderer), book_(book), painter_(std::move(painter)), order_(book.names()) {}
    ~SdlPictureCache() { clear(); }
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // Null for an unknown picture.
    SDL_Texture* picture(const std::string& name);
    SDL_Texture* outline(const std::string& name);
    // The part of a picture's (or ring's) texture that is not fully clear, in texture
    // pixels; copying only it draws the same. Empty for an unknown picture.
    SDL_Rect content(SDL_Texture* texture) const;
    // Every pixel fully covered: drawn untinted in alpha, it needs no blending.
    bool opaque(SDL_Texture* texture) const;
    // The painted pixels of a picture (or its ring), kept for baking; null for an unknown
    // picture (logged once, as for its texture).
    const PictureImage* pixels(const std::string& name, bool ring);
    // A picture painted elsewhere (the window's icon) is kept as if painted here.
    void adopt(const std::string& name, PictureImage painted) {
        if (painted.width * painted.height <= KeptPixels && !painted_.count(name)) keep(name, std::move(painted));
    }
    // The painters take up those of `names` they have not begun next, before the rest of
    // the book.
    void putFirst(const std::vector<std::string>& names) {
        if (painter_) painter_->putFirst(names);
    }
    // Paints the next picture of the book that has no texture yet, in the book's order, so
    // that a later first draw of it waits for nothing. Returns false, painting nothing,
    // once every picture has its texture.
    bool paintAhead();
    // Drops every texture (a renderer that lost its device must make them anew).
    void clear();

private:
    SDL_Texture* find(std::map<std::string, SDL_Texture*>& cache, const std::string& name, bool ring);
    const PictureImage* keep(const std::string& key, PictureImage painted);
    PictureImage paint(const std::string& name, bool ring);

    // Pictures of at most this many pixels keep their painted pixels beside the texture.
    static constexpr int KeptPixels = 256 * 256;

    SDL_Renderer* renderer_;
    const PictureBook& book_;
    std::unique_ptr<Painter> painter_;
    std::map<std::string, SDL_Texture*> pictures_;
    std::map<std::string, SDL_Texture*> outlines_;
    std::set<std::string> unknown_;
    // The book's pictures in order, and how many of them paintAhead has passed.
    std::vector<std::string> order_;
    std::size_t ahead_ = 0;
    std::map<std::string, std::unique_ptr<PictureImage>> painted_;  // a ring under its picture's name and '#'

    struct Coverage {
        SDL_Rect content;
        bool opaque;
    };
    std::map<SDL_Texture*, Coverage> coverage_;
};
