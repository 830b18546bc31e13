#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One frame's texture copies, in the order they are drawn, kept so that they can be
// compared with the last frame's and drawn again over a part of the target only. Each
// copy carries everything that decides its pixels (texture, what the texture holds, tint,
// blending, source, destination as the renderer will place it, turn, flip) folded into
// `look`, and the target pixels it can touch. Two copies with the same look draw the same
// pixels in the same place.
class DrawList {
public:
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::optional<SDL_Rect> source;
        SDL_FRect target{};
        // Drawn with SDL_RenderCopyExF (turned, flipped or about a pivot), else SDL_RenderCopyF.
        bool turned = false;
        double angle = 0.0;
        std::optional<SDL_FPoint> pivot;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::uint64_t look = 0;
        // Scaled or turned: drawn over a part of the target, the renderer would sample it
        // differently from drawing it whole, so it is only ever drawn whole.
        bool drawnWhole = false;
        SDL_Rect bounds{};  // screen pixels, grown a little for the renderer's rounding
    };

    // `detail`: device pixels per screen pixel of the target the copies are for.
    void start(float detail);
    // Adds a copy of `texture` with its colour, alpha and blend modes as they are now.
    // `content` names what the texture holds (a picture's name and size, a text), so a
    // texture made anew at a freed one's address is not taken for it.
    void copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, std::uint64_t content);
    void copyTurned(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, double angle,
                    const SDL_FPoint* pivot, SDL_RendererFlip flip, std::uint64_t content);
    // Draws the copies onto the renderer's target, in order; with `within`, only those
    // that touch it (the caller clips to it).
    void draw(SDL_Renderer* renderer, const SDL_Rect* within = nullptr) const;

    const std::vector<Copy>& copies() const { return copies_; }
    float detail() const { return detail_; }
    bool empty() const { return copies_.empty(); }

private:
    void add(Copy copy, std::uint64_t content);

    std::vector<Copy> copies_;
    float detail_ = 1.0f;
};

// FNV-1a over the bytes of each value: names what a texture holds for DrawList::copy.
struct ContentHash {
    std::uint64_t value = 14695981039346656037ull;
    ContentHash& bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
        return *this;
    }
    ContentHash& number(long long v) { return bytes(&v, sizeof v); }
    ContentHash& text(const std::string& s) {
        number(static_cast<long long>(s.size()));
        return bytes(s.data(), s.size());
    }
};
