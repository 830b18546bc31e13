#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The renderer places a copy on whole device pixels, rounding its own way; a sixteenth
// of a device pixel, floored, changes whenever any whole-pixel place does, and float
// noise far below it (a layer kept at a whole offset from a moving camera) changes nothing.
constexpr float Steps = 16.0f;
// Device pixels a copy may reach past its rectangle (rounding, smoothing when scaled).
constexpr int Spill = 2;

long long stepOf(float v, float detail) { return static_cast<long long>(std::floor(v * detail * Steps)); }

// The screen pixels a rectangle turned by `angle` degrees about `pivot` covers.
SDL_Rect boundsOf(const SDL_FRect& r, double angle, SDL_FPoint pivot, float detail) {
    float left = r.x, top = r.y, right = r.x + r.w, bottom = r.y + r.h;
    if (angle != 0.0) {
        double turn = angle * 3.14159265358979323846 / 180.0, c = std::cos(turn), s = std::sin(turn);
        float px = r.x + pivot.x, py = r.y + pivot.y;
        left = top = 1e30f;
        right = bottom = -1e30f;
        for (auto [x, y] : {std::pair{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}) {
            float dx = x - px, dy = y - py;
            float tx = px + static_cast<float>(dx * c - dy * s), ty = py + static_cast<float>(dx * s + dy * c);
            left = std::min(left, tx);
            right = std::max(right, tx);
            top = std::min(top, ty);
            bottom = std::max(bottom, ty);
        }
    }
    float spill = static_cast<float>(Spill) / detail + 1.0f;
    int x0 = static_cast<int>(std::floor(left - spill)), y0 = static_cast<int>(std::floor(top - spill));
    int x1 = static_cast<int>(std::ceil(right + spill)), y1 = static_cast<int>(std::ceil(bottom + spill));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void DrawList::start(float detail) {
    copies_.clear();
    detail_ = detail;
}

void DrawList::copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, std::uint64_t content) {
    Copy c;
    c.texture = texture;
    if (source) c.source = *source;
    c.target = target;
    add(std::move(c), content);
}

void DrawList::copyTurned(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, double angle,
                          const SDL_FPoint* pivot, SDL_RendererFlip flip, std::uint64_t content) {
    Copy c;
    c.texture = texture;
    if (source) c.source = *source;
    c.target = target;
    c.turned = true;
    c.angle = angle;
    if (pivot) c.pivot = *pivot;
    c.flip = flip;
    add(std::move(c), content);
}

void DrawList::add(Copy c, std::uint64_t content) {
    SDL_GetTextureColorMod(c.texture, &c.r, &c.g, &c.b);
    SDL_GetTextureAlphaMod(c.texture, &c.a);
    SDL_GetTextureBlendMode(c.texture, &c.blend);
    ContentHash h;
    h.number(content).bytes(&c.texture, sizeof c.texture);
    h.number(c.source ? 1 : 0);
    if (c.source) h.number(c.source->x).number(c.source->y).number(c.source->w).number(c.source->h);
    const SDL_FRect& t = c.target;
    for (float v : {t.x, t.y, t.w, t.h, t.x + t.w, t.y + t.h}) h.number(stepOf(v, detail_));
    h.number(c.turned ? 1 : 0).bytes(&c.angle, sizeof c.angle).number(c.flip);
    h.number(c.pivot ? 1 : 0);
    if (c.pivot) h.bytes(&c.pivot->x, sizeof(float)).bytes(&c.pivot->y, sizeof(float));
    h.number(c.r).number(c.g).number(c.b).number(c.a).number(c.blend);
    c.look = h.value;
    int sourceW = 0, sourceH = 0;
    if (c.source) {
        sourceW = c.source->w;
        sourceH = c.source->h;
    } else
        SDL_QueryTexture(c.texture, nullptr, nullptr, &sourceW, &sourceH);
    // Renderers round a size their own ways: only one that is exactly the source's is unscaled.
    auto sameSize = [&](float drawn, int source) { return drawn * detail_ == static_cast<float>(source); };
    c.drawnWhole = c.turned || !sameSize(t.w, sourceW) || !sameSize(t.h, sourceH);
    SDL_FPoint centre{t.w * 0.5f, t.h * 0.5f};
    c.bounds = boundsOf(t, c.turned ? c.angle : 0.0, c.pivot.value_or(centre), detail_);
    copies_.push_back(std::move(c));
}

void DrawList::draw(SDL_Renderer* renderer, const SDL_Rect* within) const {
    for (const Copy& c : copies_) {
        if (within && !SDL_HasIntersection(&c.bounds, within)) continue;
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        SDL_SetTextureBlendMode(c.texture, c.blend);
        const SDL_Rect* source = c.source ? &*c.source : nullptr;
        if (c.turned)
            SDL_RenderCopyExF(renderer, c.texture, source, &c.target, c.angle, c.pivot ? &*c.pivot : nullptr, c.flip);
        else
            SDL_RenderCopyF(renderer, c.texture, source, &c.target);
    }
}
