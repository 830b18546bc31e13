#include "platform/sdl/SdlSceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Canvas.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/RigidBody.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/engine/Text.h"

namespace {

constexpr float CentreX = Display::ScreenWidth * 0.5f;
constexpr float CentreY = Display::ScreenHeight * 0.5f;
// A texture rectangle asking for more repeats than this is drawn with this many: beyond
// it the copies are smaller than a pixel anyway.
constexpr int MaxRepeats = 64;
// A text too wide for its box is set smaller at most this many times in one frame.
constexpr int MaxFitTries = 4;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void tint(SDL_Texture* texture, const Color& c) {
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
}

SDL_RendererFlip flipOf(float scaleX, float scaleY) {
    int flip = SDL_FLIP_NONE;
    if (scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

}  // namespace

void SdlSceneDrawer::draw(Engine& engine, float detail) {
    std::vector<GameObject*> roots = engine.rootsInDrawOrder();
    stepFraction_ = engine.time().stepFraction();
    Vec3 camera = engine.camera().position();
    for (GameObject* root : roots) {
        bool screenSpace = root->getComponent<Canvas>() != nullptr;
        float offsetX = screenSpace ? 0.0f : CentreX - camera.x;
        float offsetY = screenSpace ? 0.0f : CentreY - camera.y;
        drawTree(*root, offsetX, offsetY, detail);
    }
}

void SdlSceneDrawer::drawTree(GameObject& object, float offsetX, float offsetY, float detail) {
    if (!object.activeSelf() || object.destroyRequested()) return;
    std::vector<Image*> images = object.getComponents<Image>();
    std::vector<Text*> texts = object.getComponents<Text>();
    if (!images.empty() || !texts.empty()) {
        const RigidBody* body = object.getComponent<RigidBody>();
        Vec3 p = body ? body->drawPosition(stepFraction_) : object.position();
        Vec3 s = object.lossyScale();
        // Our turns are counter-clockwise with y up; on a y-down target SDL turns clockwise.
        Placement at{p.x + offsetX, static_cast<float>(Display::ScreenHeight) - (p.y + offsetY), s.x, s.y,
                     -static_cast<double>(object.rotation()) * 180.0 / std::numbers::pi};
        for (const Image* image : images) drawImage(*image, at);
        for (const Text* text : texts) drawText(*text, at, detail);
    }
    for (GameObject* child : object.children()) drawTree(*child, offsetX, offsetY, detail);
}

void SdlSceneDrawer::drawImage(const Image& image, const Placement& at) {
    if (image.picture.empty()) return;
    SDL_Texture* texture = pictures_.picture(image.picture.name);
    if (!texture) return;
    float w = std::abs(image.size.x * at.scaleX);
    float h = std::abs(image.size.y * at.scaleY);
    if (w <= 0.0f || h <= 0.0f) return;
    SDL_FRect area{at.x - w * 0.5f, at.y - h * 0.5f, w, h};
    tint(texture, image.color);
    if (image.uvRect == Image::Rect{})
        SDL_RenderCopyExF(renderer_, texture, nullptr, &area, at.angle, nullptr, flipOf(at.scaleX, at.scaleY));
    else
        drawTiled(texture, image, area, at);
    if (image.outline)
        if (SDL_Texture* ring = pictures_.outline(image.picture.name)) {
            tint(ring, image.outlineColor);
            SDL_RenderCopyExF(renderer_, ring, nullptr, &area, at.angle, nullptr, flipOf(at.scaleX, at.scaleY));
        }
    if (!image.overlay.empty())
        if (SDL_Texture* symbol = pictures_.picture(image.overlay.name)) {
            tint(symbol, image.overlayColor);
            SDL_RenderCopyExF(renderer_, symbol, nullptr, &area, at.angle, nullptr, flipOf(at.scaleX, at.scaleY));
        }
}

// The texture rectangle is in picture widths with v upward (0 at the picture's bottom);
// every whole unit it spans is one more copy of the picture. Each copy is drawn as its
// own piece of the area, all turned about the image's centre.
void SdlSceneDrawer::drawTiled(SDL_Texture* texture, const Image& image, const SDL_FRect& area, const Placement& at) {
    const Image::Rect& uv = image.uvRect;
    if (uv.w <= 0.0f || uv.h <= 0.0f) return;
    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    float uEnd = uv.x + std::min(uv.w, static_cast<float>(MaxRepeats));
    float vEnd = uv.y + std::min(uv.h, static_cast<float>(MaxRepeats));
    float spanU = uEnd - uv.x, spanV = vEnd - uv.y;
    bool flipX = at.scaleX < 0, flipY = at.scaleY < 0;
    for (float i = std::floor(uv.x); i < uEnd; i += 1.0f) {
        float u0 = std::max(uv.x, i), u1 = std::min(uEnd, i + 1.0f);
        if (u1 <= u0) continue;
        for (float j = std::floor(uv.y); j < vEnd; j += 1.0f) {
            float v0 = std::max(uv.y, j), v1 = std::min(vEnd, j + 1.0f);
            if (v1 <= v0) continue;
            SDL_Rect source{static_cast<int>(std::floor((u0 - i) * texW)), static_cast<int>(std::floor((1.0f - (v1 - j)) * texH)),
                            0, 0};
            source.w = std::max(1, static_cast<int>(std::ceil((u1 - i) * texW)) - source.x);
            source.h = std::max(1, static_cast<int>(std::ceil((1.0f - (v0 - j)) * texH)) - source.y);
            SDL_FRect piece{area.x + (u0 - uv.x) / spanU * area.w, area.y + (1.0f - (v1 - uv.y) / spanV) * area.h,
                            (u1 - u0) / spanU * area.w, (v1 - v0) / spanV * area.h};
            if (flipX) piece.x = 2.0f * at.x - piece.x - piece.w;
            if (flipY) piece.y = 2.0f * at.y - piece.y - piece.h;
            SDL_FPoint pivot{at.x - piece.x, at.y - piece.y};
            SDL_RenderCopyExF(renderer_, texture, &source, &piece, at.angle, &pivot, flipOf(at.scaleX, at.scaleY));
        }
    }
}

void SdlSceneDrawer::drawText(const Text& text, const Placement& at, float detail) {
    float scale = std::abs(at.scaleY);
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale * detail));
    if (pixelSize <= 0) return;
    SdlTextCache::Line line = texts_.line(text.text, pixelSize);
    if (!line.texture) return;
    float boxW = std::abs(text.size.x * at.scaleX);
    // Too wide for its box: set again, smaller, until it fits (a few tries; each shrinks).
    for (int tries = 0; tries < MaxFitTries && boxW > 0.0f && static_cast<float>(line.width) / detail > boxW &&
                        pixelSize > 1;
         ++tries) {
        int fitted = static_cast<int>(std::floor(static_cast<float>(pixelSize) * boxW * detail / static_cast<float>(line.width)));
        pixelSize = std::max(1, std::min(pixelSize - 1, fitted));
        line = texts_.line(text.text, pixelSize);
        if (!line.texture) return;
    }
    float w = static_cast<float>(line.width) / detail;
    float h = static_cast<float>(line.height) / detail;
    float left = at.x - w * 0.5f;
    if (text.align == Text::Align::Left) left = at.x - boxW * 0.5f;
    if (text.align == Text::Align::Right) left = at.x + boxW * 0.5f - w;
    SDL_FRect area{left, at.y - h * 0.5f, w, h};
    if (text.outlineWidth > 0 && text.outlineColor.a > 0.0f) {
        int ringPixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.outlineWidth) * scale * detail)));
        SdlTextCache::Line ring = texts_.line(text.text, pixelSize, ringPixels);
        if (ring.texture) {
            float grow = static_cast<float>(ringPixels) / detail;
            SDL_FRect around{area.x - grow, area.y - grow, static_cast<float>(ring.width) / detail,
                             static_cast<float>(ring.height) / detail};
            SDL_FPoint ringPivot{at.x - around.x, at.y - around.y};
            tint(ring.texture, text.outlineColor);
            SDL_RenderCopyExF(renderer_, ring.texture, nullptr, &around, at.angle, &ringPivot, SDL_FLIP_NONE);
        }
    }
    SDL_FPoint pivot{at.x - area.x, at.y - area.y};
    tint(line.texture, text.color);
    SDL_RenderCopyExF(renderer_, line.texture, nullptr, &area, at.angle, &pivot, SDL_FLIP_NONE);
}
