#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>

// The textures of our pictures on one renderer, painted on first use. A picture name
// the art book does not know is logged once and drawn as nothing.
class SdlPictureCache {
public:
    explicit SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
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
    std::map<std::string, SDL_Texture*> pictures_;
    std::map<std::string, SDL_Texture*> outlines_;
    std::set<std::string> unknown_;
};
