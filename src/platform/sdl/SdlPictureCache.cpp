#include "platform/sdl/SdlPictureCache.h"

#include "content/ArtBook.h"
#include "platform/base/Log.h"

SDL_Texture* SdlPictureCache::picture(const std::string& name) { return find(pictures_, name, false); }

SDL_Texture* SdlPictureCache::outline(const std::string& name) { return find(outlines_, name, true); }

SDL_Texture* SdlPictureCache::find(std::map<std::string, SDL_Texture*>& cache, const std::string& name, bool ring) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (!ArtBook::contains(name)) {
        if (unknown_.insert(name).second) Log::Write("no picture named \"" + name + "\": drawn as nothing");
        return nullptr;
    }
    ArtPixels pixels = ring ? ArtBook::paintOutline(name) : ArtBook::paint(name);
    std::vector<std::uint8_t> bytes = pixels.rgba8();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height());
    if (!texture) {
        Log::Write("cannot make the texture of picture \"" + name + "\": " + SDL_GetError());
    } else {
        SDL_UpdateTexture(texture, nullptr, bytes.data(), pixels.width() * 4);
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
