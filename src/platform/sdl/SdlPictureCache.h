#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>

#include "platform/engine/PictureBook.h"

// The textures of the book's pictures on one renderer, painted on first use. A picture
// name the book does not know is logged once and drawn as nothing. The book outlives it.
class SdlPictureCache {
public:
    SdlPictureCache(SDL_Renderer* renderer, const PictureBook& book) : renderer_(renderer), book_(book) {}
    ~SdlPictureCache() { clear(); }
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // Null for an unknown picture.
    SDL_Texture* picture(const std::string& name);
    SDL_Texture* outline(const std::string& name);
    // Drops every texture (a renderer that lost its device must make them anew).
    void clear();

private:
    SDL_Texture* find(std::map<std::string, SDL_Texture*>& cache, const std::string& name, bool ring);

    SDL_Renderer* renderer_;
    const PictureBook& book_;
    std::map<std::string, SDL_Texture*> pictures_;
    std::map<std::string, SDL_Texture*> outlines_;
    std::set<std::string> unknown_;
};
