/*
 * Turns an image's look and size into one texture and keeps it, so a repeated look costs only a
 * lookup. A miss gathers the layers' pixels from the picture cache, bakes them together and
 * uploads the result. Requests stamp their entry with the frame counter, which beginFrame advances
 * and compares to find stale entries.
 */
#include "platform/sdl/SdlSpriteCache.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlPictureCache.h"
#include "platform/engine/Image.h"

namespace {
// Rounding to a byte lets nearly equal tints share a sprite: 0.5 gives 127.5, stored as 128.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::array<std::uint8_t, 4> bytes(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Tints come from the key's bytes, not the image's floats, so the pixels depend on the key alone.
SpriteLayer layerOf(const PictureImage* pixels, const std::array<std::uint8_t, 4>& c) {
    return {pixels, {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f}};
}
}  // namespace

SDL_Texture* SdlSpriteCache::sprite(const Image& image, int width, int height) {
    if (width <= 0 || height <= 0 || width * height > MaxPixels) return nullptr;
    // Colours of an absent outline or overlay are blanked, so they cannot split one look into
    // several entries.
    Key key{image.picture.name, image.shine.name, image.overlay.name, image.outline, bytes(image.color),
            image.outline ? bytes(image.outlineColor) : Rgba{}, image.overlay.empty() ? Rgba{} : bytes(image.overlayColor),
            width, height};
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        it->second.drawnIn = frame_;
        return it->second.texture;
    }
    std::vector<SpriteLayer> layers;
    const PictureImage* base = pictures_.pixels(key.picture, false);
    if (!base) return nullptr;
    layers.push_back(layerOf(base, key.color));
    // A missing ring or shine is just left out, while a missing base or overlay gives up with null
    // and stores nothing.
    if (key.outline)
        if (const PictureImage* ring = pictures_.pixels(key.picture, true)) layers.push_back(layerOf(ring, key.outlineColor));
    if (!key.shine.empty())
        if (const PictureImage* light = pictures_.pixels(key.shine, false)) layers.push_back(layerOf(light, bytes(Color::White())));
    if (!key.overlay.empty()) {
        const PictureImage* symbol = pictures_.pixels(key.overlay, false);
        if (!symbol) return nullptr;
        layers.push_back(layerOf(symbol, key.overlayColor));
    }
    std::vector<std::uint8_t> rgba = BakeSprite(layers, width, height);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    sprites_[key] = Baked{texture, frame_};
    return texture;
}

void SdlSpriteCache::beginFrame() {
    ++frame_;
    if (sprites_.size() <= MaxSprites) return;
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        // With frame_ now 10, a sprite drawn in 9 stays and one last drawn in 8 goes.
        if (it->second.drawnIn + 1 >= frame_) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = sprites_.erase(it);
    }
}

void SdlSpriteCache::clear() {
    for (auto& [key, baked] : sprites_)
        if (baked.texture) SDL_DestroyTexture(baked.texture);
    sprites_.clear();
}
