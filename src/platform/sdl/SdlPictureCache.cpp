#include "platform/sdl/SdlPictureCache.h"

#include "platform/base/Log.h"

SDL_Texture* SdlPictureCache::picture(const std::string& name) { return find(pictures_, name, false); }

SDL_Texture* SdlPictureCache::outline(const std::string& name) { return find(outlines_, name, true); }

SDL_Texture* SdlPictureCache::find(std::map<std::string, SDL_Texture*>& cache, const std::string& name, bool ring) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (!book_.contains(name)) {
        if (unknown_.insert(name).second) Log::Write("no picture named \"" + name + "\": drawn as nothing");
        return nullptr;
    }
    PictureImage pixels = ring ? book_.paintOutline(name) : book_.paint(name);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture) {
        Log::Write("cannot make the texture of picture \"" + name + "\": " + SDL_GetError());
    } else {
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    cache[name] = texture;
    return texture;
}

void SdlPictureCache::clear() {
    for (auto* cache : {&pictures_, &outlines_}) {
        for (auto& [name, texture] : *cache)
            if (texture) SDL_DestroyTexture(texture);
        cache->clear();
    }
}
