#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>


class Image;
class SdlPictureCache;

// Small images baked once at the size they are drawn: picture, outline ring and symbol,
// each with its tint, in one texture per look and size, so a board of balls costs one
// unscaled copy per ball. Textures belong to one renderer.
class SdlSpriteCache {
public:
    // Images bigger than this many pixels are drawn as they are, not baked.
    static constexpr int MaxPixels = 128 * 128;
    // Past this many looks and sizes (balls shrinking as they go, say), the sprites the
    // last frame did not draw are dropped when the next frame begins.
    static constexpr std::size_t MaxSprites = 512;

    SdlSpriteCache(SDL_Renderer* renderer, SdlPictureCache& pictures) : renderer_(renderer), pictures_(pictures) {}
    ~SdlSpriteCache() { clear(); }
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // Called before a frame is listed, never while one is: only here are sprites dropped,
    // so a texture stays alive while the frame being listed and the last one refer to it.
    void beginFrame();
    // The image baked at width x height pixels; null when it is too big or names a
    // picture the art book does not know (drawn the ordinary way then). Lives at least
    // until the frame after this one begins.
    SDL_Texture* sprite(const Image& image, int width, int height);
    // Drops every texture (a renderer that lost its device must make them anew).
    void clear();
    // Sprites held (for tests).
    std::size_t size() const { return sprites_.size(); }

private:
    using Rgba = std::array<std::uint8_t, 4>;
    struct Key {
        std::string picture, shine, overlay;
        bool outline = false;
        Rgba color{}, outlineColor{}, overlayColor{};
        int width = 0, height = 0;
        // Spelled out: the browser build's standard library has no <=> for strings.
        bool operator<(const Key& o) const {
            return std::tie(picture, shine, overlay, outline, color, outlineColor, overlayColor, width, height) <
                   std::tie(o.picture, o.shine, o.overlay, o.outline, o.color, o.outlineColor, o.overlayColor, o.width,
                            o.height);
        }
    };
    struct Baked {
        SDL_Texture* texture = nullptr;
        std::uint64_t drawnIn = 0;  // the last frame that asked for it
    };
    SDL_Renderer* renderer_;
    SdlPictureCache& pictures_;
    std::map<Key, Baked> sprites_;
    std::uint64_t frame_ = 0;
};
