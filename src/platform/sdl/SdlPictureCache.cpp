/*
 * Turns the book's pictures into textures the first time each is asked for and keeps them by name,
 * with rings in a map of their own. Pictures and rings share find, which takes kept pixels or
 * paints them, uploads them and records which part is not clear. Painting ahead goes the same way,
 * one picture a call. clear drops the textures but leaves the painted pixels, so small pictures
 * come back without being painted again.
 */
#include "platform/sdl/SdlPictureCache.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace {
// The type is a parameter because the cache's Coverage is private and cannot be named here. For a
// 4 by 4 picture painted only at x 1 to 2 in row 3, the content is {1, 3, 2, 1} and not opaque.
template <class Coverage>
Coverage coverageOf(const std::vector<std::uint8_t>& rgba, int width, int height) {
    int left = width, top = height, right = -1, bottom = -1;
    bool opaque = true;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t alpha = rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
            opaque = opaque && alpha == 255;
            if (alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    // No pixel raised right from -1, so the picture is wholly clear.
    if (right < 0) return {SDL_Rect{0, 0, 0, 0}, false};
    return {SDL_Rect{left, top, right - left + 1, bottom - top + 1}, opaque};
}
}  // namespace

SDL_Rect SdlPictureCache::content(SDL_Texture* texture) const {
    auto it = coverage_.find(texture);
    return it == coverage_.end() ? SDL_Rect{0, 0, 0, 0} : it->second.content;
}

bool SdlPictureCache::opaque(SDL_Texture* texture) const {
    auto it = coverage_.find(texture);
    return it != coverage_.end() && it->second.opaque;
}

const PictureImage* SdlPictureCache::pixels(const std::string& name, bool ring) {
    std::string key = ring ? name + "#" : name;
    if (auto it = painted_.find(key); it != painted_.end()) return it->second.get();
    if (!book_.contains(name)) {
        if (unknown_.insert(name).second) Log::Write("no picture named \"" + name + "\": drawn as nothing");
        return nullptr;
    }
    // Kept whatever its size, unlike in find.
    return keep(key, paint(name, ring));
}

PictureImage SdlPictureCache::paint(const std::string& name, bool ring) {
    if (ring) return book_.paintOutline(name);
    if (painter_)
        if (std::optional<PictureImage> painted = painter_->take(name)) return std::move(*painted);
    return book_.paint(name);
}

const PictureImage* SdlPictureCache::keep(const std::string& key, PictureImage painted) {
    // The image lives on the heap, so the pointer stays good while other entries are added.
    return (painted_[key] = std::make_unique<PictureImage>(std::move(painted))).get();
}

SDL_Texture* SdlPictureCache::picture(const std::string& name) { return find(pictures_, name, false); }

SDL_Texture* SdlPictureCache::outline(const std::string& name) { return find(outlines_, name, true); }

SDL_Texture* SdlPictureCache::find(std::map<std::string, SDL_Texture*>& cache, const std::string& name, bool ring) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (!book_.contains(name)) {
        if (unknown_.insert(name).second) Log::Write("no picture named \"" + name + "\": drawn as nothing");
        return nullptr;
    }
    // A small picture keeps its pixels for the sprite bakes, so it is painted only once; a
    // large one (a background) is only ever drawn as its texture.
    std::string key = ring ? name + "#" : name;
    PictureImage scratch;
    const PictureImage* image = nullptr;
    if (auto it = painted_.find(key); it != painted_.end()) {
        image = it->second.get();
    } else {
        scratch = paint(name, ring);
        // Up to 65536 pixels are kept: 256 by 256 is, 320 by 240 (76800) is not and lives in
        // scratch until the upload below.
        image = scratch.width * scratch.height <= KeptPixels ? keep(key, std::move(scratch)) : &scratch;
    }
    const PictureImage& pixels = *image;
    const std::vector<std::uint8_t>& bytes = pixels.rgba;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture) {
        Log::Write("cannot make the texture of picture \"" + name + "\": " + SDL_GetError());
    } else {
        SDL_UpdateTexture(texture, nullptr, bytes.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        coverage_[texture] = coverageOf<Coverage>(bytes, pixels.width, pixels.height);
    }
    // A failed texture is stored as null too, so it is neither tried nor logged again before
    // clear.
    cache[name] = texture;
    return texture;
}

bool SdlPictureCache::paintAhead() {
    for (; ahead_ < order_.size(); ++ahead_)
        if (!pictures_.count(order_[ahead_])) {
            // Stepped past even when no texture could be made, so the loop cannot stick on one
            // picture.
            picture(order_[ahead_++]);
            return true;
        }
    return false;
}

void SdlPictureCache::clear() {
    ahead_ = 0;
    for (auto* cache : {&pictures_, &outlines_}) {
        for (auto& [name, texture] : *cache)
            if (texture) SDL_DestroyTexture(texture);
        cache->clear();
    }
    // Keyed by texture address, which a later texture may be given again.
    coverage_.clear();
}
