/*
 * Bakes an image's picture, outline ring and symbol into one texture of the exact size asked for,
 * and keeps it for the next call with the same look. There are two caches: painted_ holds
 * full-size paintings by name, and sprites_ holds finished textures. clear() empties only the
 * second, so textures can be baked again without repainting.
 */
#include "platform/SdlSpriteCache.h"

#include <algorithm>
#include <cmath>

#include "platform/ArtBook.h"
#include "platform/ArtSprite.h"
#include "platform/Image.h"

namespace {
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::array<std::uint8_t, 4> bytes(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

ArtColor tintOf(const std::array<std::uint8_t, 4>& c) {
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}
}  // namespace

const ArtPixels* SdlSpriteCache::painted(const std::string& name, bool ring) {
    // The suffix keeps a picture's ring apart from the picture itself in one map.
    std::string key = ring ? name + "#" : name;
    if (auto it = painted_.find(key); it != painted_.end()) return it->second.get();
    std::unique_ptr<ArtPixels> pixels;
    if (ArtBook::contains(name))
        pixels = std::make_unique<ArtPixels>(ring ? ArtBook::paintOutline(name) : ArtBook::paint(name));
    // An unknown name is stored as null, so later calls return at the first lookup.
    return (painted_[key] = std::move(pixels)).get();
}

SDL_Texture* SdlSpriteCache::sprite(const Image& image, int width, int height) {
    if (width <= 0 || height <= 0 || width * height > MaxPixels) return nullptr;
    // Colours are compared as bytes, and those of an absent outline or overlay are zeroed, so
    // differences that cannot be seen do not bake a second texture.
    Key key{image.picture.name, image.overlay.name, image.outline, bytes(image.color),
            image.outline ? bytes(image.outlineColor) : Rgba{}, image.overlay.empty() ? Rgba{} : bytes(image.overlayColor),
            width, height};
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    std::vector<SpriteLayer> layers;
    const ArtPixels* base = painted(key.picture, false);
    if (!base) return nullptr;
    layers.push_back({base, tintOf(key.color)});
    if (key.outline)
        if (const ArtPixels* ring = painted(key.picture, true)) layers.push_back({ring, tintOf(key.outlineColor)});
    if (!key.overlay.empty()) {
        const ArtPixels* symbol = painted(key.overlay, false);
        if (!symbol) return nullptr;
        layers.push_back({symbol, tintOf(key.overlayColor)});
    }
    // Destroys every texture handed out so far, so a caller must not keep one across a later call.
    if (sprites_.size() >= MaxSprites) clear();
    std::vector<std::uint8_t> rgba = BakeSprite(layers, width, height);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A failed creation is remembered as null too, until clear().
    sprites_[key] = texture;
    return texture;
}

void SdlSpriteCache::clear() {
    for (auto& [key, texture] : sprites_)
        if (texture) SDL_DestroyTexture(texture);
    sprites_.clear();
}
