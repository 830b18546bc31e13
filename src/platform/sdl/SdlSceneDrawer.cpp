/*
 * Turns the engine's tree of objects into a list of texture copies and draws that list, either
 * whole or only where it differs from the list drawn before. record() walks the roots in draw
 * order, and the draw methods below it place each image and text and append to the list that list_
 * points at, so they work only while a recording is under way. Runs of motionless pictures over a
 * screen-filling one are baked into a single texture once they have held still for a frame.
 * Positions are in screen units throughout, and `detail` is the number of target pixels to one
 * unit.
 */
#include "platform/sdl/SdlSceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Canvas.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/RigidBody.h"
#include "platform/sdl/ChangedArea.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/engine/Text.h"
#include "platform/base/Screen.h"

namespace {

// The point of the screen, in world units with y up, where the camera's position lands.
constexpr float CentreX = Screen::Width * 0.5f;
constexpr float CentreY = Screen::Height * 0.5f;
// A texture rectangle asking for more repeats than this is drawn with this many: beyond
// it the copies are smaller than a pixel anyway.
constexpr int MaxRepeats = 64;

// Out-of-range colour parts are clamped before the cast, which could not hold them; 0.5 becomes
// 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The tint stays on the shared cached texture, so it is set before each copy; otherwise the tint
// of the last image with the same picture would carry over.
void tint(SDL_Texture* texture, const Color& c) {
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
}

// What a texture of the picture cache holds: the picture, or its outline ring.
constexpr long long OutlineTag = 1;
// The ring number keeps a picture and its outline apart, as both go by the same name.
std::uint64_t pictureContent(const std::string& name, long long ring = 0) {
    return ContentHash{}.text(name).number(ring).value;
}

// Hashes the names, outline flag, pixel size and colours of a baked sprite, so a change in one of
// them shows as different content. The shine adds only its name, since it is drawn in plain white.
std::uint64_t spriteContent(const Image& image, int width, int height) {
    ContentHash h;
    h.text(image.picture.name).text(image.shine.name).text(image.overlay.name).number(image.outline ? 1 : 0).number(width).number(height);
    for (const Color& c : {image.color, image.outlineColor, image.overlayColor})
        for (float v : {c.r, c.g, c.b, c.a}) h.bytes(&v, sizeof v);
    return h.value;
}

// drawImage takes sizes without their sign, so a negative scale is expressed here as a mirrored
// copy.
SDL_RendererFlip flipOf(float scaleX, float scaleY) {
    int flip = SDL_FLIP_NONE;
    if (scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

}  // namespace

// Fills `into` with the whole scene without drawing the frame itself, though drawLayers may bake a
// texture on the way.
void SdlSceneDrawer::record(Engine& engine, float detail, DrawList& into) {
    // Baked layers of objects that are gone go with them.
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (it->second.base.get()) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = layers_.erase(it);
    }
    sprites_.beginFrame();
    into.start(detail);
    // Set only for the length of the walk; the draw methods append through it.
    list_ = &into;
    forEachRoot(engine, [&](GameObject& root, float offsetX, float offsetY) { drawTree(root, offsetX, offsetY, detail); });
    list_ = nullptr;
}

// Uses a list of its own, so shown_ and next_ stay as drawChanges left them and drawing a scene
// here does not upset its next comparison. It sets no target, scale or backdrop itself.
void SdlSceneDrawer::draw(Engine& engine, float detail) {
    record(engine, detail, scratch_);
    scratch_.draw(renderer_);
}

// Brings `target` up to date with the scene. True means it was painted, and `target` is then still
// the render target; false means that nothing differed or that the target could not be set.
bool SdlSceneDrawer::drawChanges(Engine& engine, float detail, SDL_Texture* target, SDL_Color backdrop) {
    record(engine, detail, next_);
    ChangedArea changed = shownValid_ ? ChangedArea::Between(shown_, next_) : ChangedArea::Everything();
    // After the swap shown_ is the new list, which the loop below draws, and next_ holds the old
    // one, to be refilled by the next call.
    std::swap(shown_, next_);
    if (changed.empty()) return false;
    const bool whole = changed.area() > static_cast<long long>(WholeFrameShare * Screen::Width * Screen::Height);
    if (whole) changed = ChangedArea::Everything();
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        // shown_ already describes a scene the target never received, so the next call has to draw
        // everything.
        shownValid_ = false;
        return false;
    }
    // The changed rectangles are in screen units; the scale turns them, the clip and the fill into
    // target pixels.
    SDL_RenderSetScale(renderer_, detail, detail);
    SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    for (const SDL_Rect& rect : changed.rects()) {
        // Without the clip, a copy reaching over the rectangle's edge would also paint outside it,
        // where the backdrop was not renewed and translucent pixels would blend a second time.
        SDL_RenderSetClipRect(renderer_, &rect);
        SDL_RenderFillRect(renderer_, &rect);
        shown_.draw(renderer_, whole ? nullptr : &rect);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    shownValid_ = true;
    return true;
}

// Makes the next drawChanges repaint everything, for when the target no longer holds what was last
// drawn into it.
void SdlSceneDrawer::forgetShown() { shownValid_ = false; }

// Lists each name once, in the order the walk first meets it, and looks up no texture. Objects
// outside the screen count too; inactive ones and those about to be destroyed are left out with
// all their children.
std::vector<std::string> SdlSceneDrawer::picturesShown(Engine& engine) {
    std::vector<std::string> names;
    // A lambda cannot name itself, so it is handed itself as `self` to recurse.
    auto visit = [&names](auto& self, const GameObject& object) -> void {
        if (!object.activeSelf() || object.destroyRequested()) return;
        for (const Image* image : object.getComponents<Image>())
            for (const Picture* picture : {&image->picture, &image->shine, &image->overlay})
                if (!picture->empty() && std::find(names.begin(), names.end(), picture->name) == names.end())
                    names.push_back(picture->name);
        for (const GameObject* child : object.children()) self(self, *child);
    };
    forEachRoot(engine, [&](GameObject& root, float, float) { visit(visit, root); });
    return names;
}

// Gives an object's centre on the y-down screen, its signed scale and its turn in degrees. With
// the camera at y 0 offsetY is 400, so an object at y 100 lands at 800 - 500 = 300, which is 100
// above the middle.
SdlSceneDrawer::Placement SdlSceneDrawer::placementOf(const GameObject& object, float offsetX, float offsetY) const {
    const RigidBody* body = object.getComponent<RigidBody>();
    // A body is drawn where it stands at the current fraction of a step, so forEachRoot must have
    // set stepFraction_ first.
    Vec3 p = body ? body->drawPosition(stepFraction_) : object.position();
    Vec3 s = object.lossyScale();
    // Our turns are counter-clockwise with y up; on a y-down target SDL turns clockwise.
    // Snapped to a 256th of a pixel: float noise from a camera far along (a layer kept a
    // whole number of pixels from it) must not tip a picture over a pixel's edge and back.
    auto snap = [](float v) { return std::round(v * 256.0f) / 256.0f; };
    return Placement{snap(p.x + offsetX), snap(static_cast<float>(Screen::Height) - (p.y + offsetY)), s.x, s.y,
                     -static_cast<double>(object.rotation()) * 180.0 / std::numbers::pi};
}

// Visits the roots in draw order with the offset that brings each onto the screen. A root with a
// Canvas ignores the camera; for the others a camera at x 100 gives 225 - 100 = 125, so an object
// at x 100 appears at 225, the middle.
template <class Visit>
void SdlSceneDrawer::forEachRoot(Engine& engine, Visit&& visit) {
    stepFraction_ = engine.time().stepFraction();
    Vec3 camera = engine.camera().position();
    for (GameObject* root : engine.rootsInDrawOrder()) {
        bool screenSpace = root->getComponent<Canvas>() != nullptr;
        visit(*root, screenSpace ? 0.0f : CentreX - camera.x, screenSpace ? 0.0f : CentreY - camera.y);
    }
}

// An object's images go under its texts, and both go under its children. An inactive object, or
// one about to be destroyed, hides its whole subtree.
void SdlSceneDrawer::drawTree(GameObject& object, float offsetX, float offsetY, float detail) {
    if (!object.activeSelf() || object.destroyRequested()) return;
    std::vector<Image*> images = object.getComponents<Image>();
    std::vector<Text*> texts = object.getComponents<Text>();
    if (!images.empty() || !texts.empty()) {
        Placement at = placementOf(object, offsetX, offsetY);
        for (const Image* image : images) drawImage(*image, at, detail);
        for (const Text* text : texts) drawText(*text, at, detail);
    }
    drawChildren(object, offsetX, offsetY, detail);
}

void SdlSceneDrawer::drawChildren(GameObject& object, float offsetX, float offsetY, float detail) {
    const std::vector<GameObject*>& children = object.children();
    for (std::size_t i = 0; i < children.size();) {
        // Baked layers are screen-sized textures: only where a screen pixel is a target pixel.
        std::size_t end = detail == 1.0f ? stillRun(children, i, offsetX, offsetY) : i;
        // An end equal to i means no run starts here, and i + 1 means a base with nothing still
        // above it; a single picture gains nothing from a screen-sized texture.
        if (end > i + 1) {
            drawLayers(children, i, end, offsetX, offsetY);
            i = end;
            continue;
        }
        drawTree(*children[i], offsetX, offsetY, detail);
        ++i;
    }
}

namespace {
// One image and nothing else that moves or draws: a candidate for a baked layer.
const Image* stillPicture(const GameObject& o) {
    // Exactly one component and no children: a body, a script or a text beside the image rules the
    // object out.
    if (!o.activeSelf() || o.destroyRequested() || !o.children().empty() || o.components().size() != 1) return nullptr;
    const auto* image = dynamic_cast<const Image*>(o.components().front().get());
    // The looks compared in drawLayers hold neither the texture rectangle nor the outline, shine
    // or overlay, so images using these are kept out; a change in them would go unnoticed there.
    if (!image || image->picture.empty() || !(image->uvRect == Image::Rect{}) || image->outline ||
        !image->overlay.empty() || !image->shine.empty() || o.rotation() != 0.0f)
        return nullptr;
    Vec3 s = o.lossyScale();
    return s.x > 0.0f && s.y > 0.0f ? image : nullptr;
}
}  // namespace

// Returns the end of the run that starts at `first`, or `first` itself when there is none. The
// first picture must be opaque and fill the screen, because the baked texture is later copied
// without blending over everything drawn before it. The pictures above it may be translucent.
std::size_t SdlSceneDrawer::stillRun(const std::vector<GameObject*>& siblings, std::size_t first, float offsetX,
                                     float offsetY) {
    const Image* base = stillPicture(*siblings[first]);
    if (!base || base->color.a < 1.0f) return first;
    SDL_Texture* texture = pictures_.picture(base->picture.name);
    if (!texture || !pictures_.opaque(texture)) return first;
    const GameObject& o = *siblings[first];
    Vec3 p = o.position(), s = o.lossyScale();
    float w = base->size.x * s.x, h = base->size.y * s.y;
    // Measured with y up, from the screen's bottom left. A base of 500 x 900 centred at (225, 400)
    // has left -25 and bottom -50 and reaches 475 and 850, so it covers 450 x 800.
    float left = p.x + offsetX - w * 0.5f, bottom = p.y + offsetY - h * 0.5f;
    if (left > 0.0f || bottom > 0.0f || left + w < Screen::Width || bottom + h < Screen::Height)
        return first;
    std::size_t end = first + 1;
    while (end < siblings.size() && stillPicture(*siblings[end])) ++end;
    return end;
}

// Draws a still run as one copy. In the first frame with new looks the pictures are drawn one by
// one, in the second with the same looks they are baked, and from then on only the texture is
// copied. The offsets are part of a look, so a moving camera keeps a world run from being baked.
void SdlSceneDrawer::drawLayers(const std::vector<GameObject*>& siblings, std::size_t first, std::size_t end,
                                float offsetX, float offsetY) {
    std::vector<Look> looks;
    for (std::size_t i = first; i < end; ++i) {
        const GameObject& o = *siblings[i];
        // The cast relies on stillPicture having found that the only component is an Image.
        const auto& image = static_cast<const Image&>(*o.components().front());
        looks.push_back({&o, o.transformVersion(), image.picture.name, image.color, image.size, offsetX, offsetY});
    }
    Layers& layers = layers_[siblings[first]];
    // Entries are keyed by address: a new one has no base yet, and one left by an earlier object
    // at the same address has a base that does not match. Both start afresh.
    if (layers.base.get() != siblings[first]) {
        if (layers.texture) SDL_DestroyTexture(layers.texture);
        layers = Layers{};
        layers.base = siblings[first]->ref();
    }
    auto drawEach = [&] {
        for (std::size_t i = first; i < end; ++i) drawTree(*siblings[i], offsetX, offsetY, 1.0f);
    };
    // A run that returns to its baked looks uses the old texture again, without waiting a frame.
    if (looks != layers.baked || !layers.texture) {
        if (looks != layers.seen) {
            // Changed since last frame: drawn as they are until they hold still.
            layers.seen = looks;
            drawEach();
            return;
        }
        if (!layers.texture)
            layers.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               Screen::Width, Screen::Height);
        // Kept so that the baking, which happens in the middle of a recording, leaves the caller's
        // target in place.
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        if (!layers.texture || SDL_SetRenderTarget(renderer_, layers.texture) != 0) {
            drawEach();
            return;
        }
        // The run is listed apart and drawn into the texture at once, before the frame.
        DrawList* frame = list_;
        DrawList run;
        run.start(1.0f);
        list_ = &run;
        drawEach();
        // Put back before the layer copy below is listed, which belongs to the frame and not to
        // the short-lived run.
        list_ = frame;
        // The texture needs no clearing first, as the opaque base covers all of it.
        run.draw(renderer_);
        SDL_SetRenderTarget(renderer_, target);
        layers.baked = looks;
        // Counted into the content hash below: the texture stays the same object when baked again,
        // and the count shows that its pixels are new.
        ++layers.bakes;
    }
    SDL_SetTextureBlendMode(layers.texture, SDL_BLENDMODE_NONE);
    const SDL_FRect screen{0.0f, 0.0f, static_cast<float>(Screen::Width), static_cast<float>(Screen::Height)};
    list_->copy(layers.texture, nullptr, screen, ContentHash{}.text("layers").number(layers.bakes).value);
}

// Must run while the renderer still exists, since SDL frees a renderer's textures along with it.
void SdlSceneDrawer::clear() {
    sprites_.clear();
    for (auto& [object, layers] : layers_)
        if (layers.texture) SDL_DestroyTexture(layers.texture);
    layers_.clear();
}

SdlSceneDrawer::~SdlSceneDrawer() { clear(); }

// Picks the way an image is drawn: as a baked sprite, upright, turned or mirrored as a whole, or
// in tiles when its texture rectangle is not the plain one. An image without a picture or without
// any area draws nothing.
void SdlSceneDrawer::drawImage(const Image& image, const Placement& at, float detail) {
    if (image.picture.empty()) return;
    float w = std::abs(image.size.x * at.scaleX);
    float h = std::abs(image.size.y * at.scaleY);
    if (w <= 0.0f || h <= 0.0f) return;
    SDL_FRect area{at.x - w * 0.5f, at.y - h * 0.5f, w, h};
    bool upright = at.angle == 0.0 && at.scaleX > 0.0f && at.scaleY > 0.0f && image.uvRect == Image::Rect{};
    if (upright && image.bake) {
        // The sprite is made for whole pixels: a width of 33.3 at detail 2 is 66.6, so 67 pixels,
        // drawn 33.5 units wide. Without a sprite the image is drawn from its pictures as below.
        int pw = static_cast<int>(std::lround(w * detail)), ph = static_cast<int>(std::lround(h * detail));
        if (SDL_Texture* sprite = sprites_.sprite(image, pw, ph)) {
            // Whole device pixels, so the copy is not scaled.
            SDL_FRect at{std::round(area.x * detail) / detail, std::round(area.y * detail) / detail,
                         static_cast<float>(pw) / detail, static_cast<float>(ph) / detail};
            list_->copy(sprite, nullptr, at, spriteContent(image, pw, ph));
            return;
        }
    }
    SDL_Texture* texture = pictures_.picture(image.picture.name);
    if (!texture) return;
    tint(texture, image.color);
    if (upright)
        drawUpright(image, texture, area);
    else if (image.uvRect == Image::Rect{})
        list_->copyTurned(texture, nullptr, area, at.angle, nullptr, flipOf(at.scaleX, at.scaleY),
                          pictureContent(image.picture.name));
    else
        drawTiled(texture, image, area, at);
    if (image.outline)
        if (SDL_Texture* ring = pictures_.outline(image.picture.name)) {
            tint(ring, image.outlineColor);
            list_->copyTurned(ring, nullptr, area, at.angle, nullptr, flipOf(at.scaleX, at.scaleY),
                              pictureContent(image.picture.name, OutlineTag));
        }
    // The light and the symbol stand upright over a turned picture.
    if (!image.shine.empty())
        if (SDL_Texture* light = pictures_.picture(image.shine.name)) {
            tint(light, Color::White());
            list_->copyTurned(light, nullptr, area, 0.0, nullptr, SDL_FLIP_NONE, pictureContent(image.shine.name));
        }
    if (!image.overlay.empty())
        if (SDL_Texture* symbol = pictures_.picture(image.overlay.name)) {
            tint(symbol, image.overlayColor);
            list_->copyTurned(symbol, nullptr, area, 0.0, nullptr, SDL_FLIP_NONE, pictureContent(image.overlay.name));
        }
}

void SdlSceneDrawer::drawUpright(const Image& image, SDL_Texture* texture, const SDL_FRect& area) {
    // Only the part on the screen and not clear is copied (a tall ceiling shows a strip of
    // itself, a layer of hills is clear above them).
    SDL_FRect screen{0.0f, 0.0f, static_cast<float>(Screen::Width), static_cast<float>(Screen::Height)};
    // Maps the painted part of the texture onto the area, cuts it to the screen, and turns the
    // rest back into texture pixels. A 200 pixel high picture drawn 1600 high from y -1000 shows
    // its fractions 0.625 to 1, so rows 125 to 199 are copied to y 0 to 600.
    auto copy = [&](SDL_Texture* t, std::uint64_t holds) {
        int texW = 0, texH = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &texW, &texH);
        SDL_Rect content = pictures_.content(t);
        SDL_FRect painted{area.x + area.w * static_cast<float>(content.x) / texW,
                          area.y + area.h * static_cast<float>(content.y) / texH,
                          area.w * static_cast<float>(content.w) / texW, area.h * static_cast<float>(content.h) / texH};
        SDL_FRect shown;
        // Off the screen, or fully clear and so without content: nothing is listed.
        if (!SDL_IntersectFRect(&painted, &screen, &shown)) return;
        float left = (shown.x - area.x) / area.w, top = (shown.y - area.y) / area.h;
        float right = (shown.x + shown.w - area.x) / area.w, bottom = (shown.y + shown.h - area.y) / area.h;
        // Rounded outwards so that no partly visible pixel is lost. A picture 100 pixels wide
        // drawn 100 wide at x -10.5 starts at column 10, and its target at x -0.5.
        SDL_Rect source{static_cast<int>(std::floor(left * texW)), static_cast<int>(std::floor(top * texH)), 0, 0};
        source.w = std::max(1, static_cast<int>(std::ceil(right * texW)) - source.x);
        source.h = std::max(1, static_cast<int>(std::ceil(bottom * texH)) - source.y);
        // The destination widened to the whole source pixels taken, so nothing shifts.
        SDL_FRect target{area.x + area.w * static_cast<float>(source.x) / texW,
                         area.y + area.h * static_cast<float>(source.y) / texH,
                         area.w * static_cast<float>(source.w) / texW, area.h * static_cast<float>(source.h) / texH};
        // A covering picture drawn without transparency is a plain copy: no blending.
        Uint8 alpha = 255;
        // Reads the alpha that tint() left on the texture, so the tint must come before the copy.
        SDL_GetTextureAlphaMod(t, &alpha);
        bool plain = alpha == 255 && pictures_.opaque(t);
        SDL_SetTextureBlendMode(t, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        list_->copy(t, &source, target, holds);
        // The mode belongs to the shared texture, and its other uses need blending.
        if (plain) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    };
    copy(texture, pictureContent(image.picture.name));
    if (image.outline)
        if (SDL_Texture* ring = pictures_.outline(image.picture.name)) {
            tint(ring, image.outlineColor);
            copy(ring, pictureContent(image.picture.name, OutlineTag));
        }
    if (!image.shine.empty())
        if (SDL_Texture* light = pictures_.picture(image.shine.name)) {
            tint(light, Color::White());
            copy(light, pictureContent(image.shine.name));
        }
    if (!image.overlay.empty())
        if (SDL_Texture* symbol = pictures_.picture(image.overlay.name)) {
            tint(symbol, image.overlayColor);
            copy(symbol, pictureContent(image.overlay.name));
        }
}

// The texture rectangle is in picture widths with v upward (0 at the picture's bottom);
// every whole unit it spans is one more copy of the picture. Each copy is drawn as its
// own piece of the area, all turned about the image's centre.
void SdlSceneDrawer::drawTiled(SDL_Texture* texture, const Image& image, const SDL_FRect& area, const Placement& at) {
    const Image::Rect& uv = image.uvRect;
    // An empty span would divide by zero below.
    if (uv.w <= 0.0f || uv.h <= 0.0f) return;
    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    // A rectangle 100 wide is cut to 64, and those 64 copies are stretched over the full area.
    float uEnd = uv.x + std::min(uv.w, static_cast<float>(MaxRepeats));
    float vEnd = uv.y + std::min(uv.h, static_cast<float>(MaxRepeats));
    float spanU = uEnd - uv.x, spanV = vEnd - uv.y;
    bool flipX = at.scaleX < 0, flipY = at.scaleY < 0;
    // Steps through whole pictures, cutting the first and last to the rectangle. From 0.25 with
    // width 1.5 there are two pieces, 0.25 to 1 and 1 to 1.75, each filling half the area. The
    // floor also makes negative starts work.
    for (float i = std::floor(uv.x); i < uEnd; i += 1.0f) {
        float u0 = std::max(uv.x, i), u1 = std::min(uEnd, i + 1.0f);
        if (u1 <= u0) continue;
        for (float j = std::floor(uv.y); j < vEnd; j += 1.0f) {
            float v0 = std::max(uv.y, j), v1 = std::min(vEnd, j + 1.0f);
            if (v1 <= v0) continue;
            // Texture rows count downwards while v counts upwards, hence the 1 minus: a piece from
            // v 0 to 0.25 takes the bottom quarter of the rows.
            SDL_Rect source{static_cast<int>(std::floor((u0 - i) * texW)), static_cast<int>(std::floor((1.0f - (v1 - j)) * texH)),
                            0, 0};
            source.w = std::max(1, static_cast<int>(std::ceil((u1 - i) * texW)) - source.x);
            source.h = std::max(1, static_cast<int>(std::ceil((1.0f - (v0 - j)) * texH)) - source.y);
            SDL_FRect piece{area.x + (u0 - uv.x) / spanU * area.w, area.y + (1.0f - (v1 - uv.y) / spanV) * area.h,
                            (u1 - u0) / spanU * area.w, (v1 - v0) / spanV * area.h};
            // Each piece is mirrored by its copy, and here its place is mirrored about the centre
            // too: with the centre at 100, a piece from 60 to 80 moves to 120 to 140.
            if (flipX) piece.x = 2.0f * at.x - piece.x - piece.w;
            if (flipY) piece.y = 2.0f * at.y - piece.y - piece.h;
            // SDL wants the pivot relative to the piece's own corner; this one is the image's
            // centre for every piece, so the tiles turn as one.
            SDL_FPoint pivot{at.x - piece.x, at.y - piece.y};
            // An upright piece is a plain copy of its painted part only (a band of clouds).
            if (at.angle == 0.0 && !flipX && !flipY) {
                SDL_Rect content = pictures_.content(texture), painted;
                if (!SDL_IntersectRect(&source, &content, &painted)) continue;
                // Screen units to one source pixel, to place the painted part within its piece.
                float sx = piece.w / static_cast<float>(source.w), sy = piece.h / static_cast<float>(source.h);
                SDL_FRect part{piece.x + static_cast<float>(painted.x - source.x) * sx,
                               piece.y + static_cast<float>(painted.y - source.y) * sy,
                               static_cast<float>(painted.w) * sx, static_cast<float>(painted.h) * sy};
                list_->copy(texture, &painted, part, pictureContent(image.picture.name));
            } else
                list_->copyTurned(texture, &source, piece, at.angle, &pivot, flipOf(at.scaleX, at.scaleY),
                                  pictureContent(image.picture.name));
        }
    }
}

// Lays the text out in target pixels, so glyphs are rendered at the size they are shown, then
// divides by `detail` to place the lines in screen units.
void SdlSceneDrawer::drawText(const Text& text, const Placement& at, float detail) {
    // Only the vertical scale sizes the letters; the horizontal one changes just the box. Font
    // size 20 at scale 1.5 and detail 2 is rendered at 60 pixels.
    float scale = std::abs(at.scaleY);
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale * detail));
    if (pixelSize <= 0) return;
    const std::string& shown = text.text.str();
    if (shown.empty()) return;
    float boxW = std::abs(text.size.x * at.scaleX);
    float boxH = std::abs(text.size.y * at.scaleY);
    // Drawing the lines below never forgets layouts (only a new layout may), so this stays.
    const TextFitter::Layout& layout = texts_.layout(shown, pixelSize, boxW * detail, boxH * detail);
    int ringPixels = 0;
    if (text.outlineWidth > 0 && text.outlineColor.a > 0.0f)
        ringPixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.outlineWidth) * scale * detail)));
    const float skip = static_cast<float>(layout.lineSkip) / detail;
    const float blockH = static_cast<float>(layout.height) / detail;
    // The block of lines is centred on the text's place: 60 high at y 300, it starts at 270.
    float top = at.y - blockH * 0.5f;
    for (const std::string& lineText : layout.lines) {
        // Rendered at the size the layout settled on, since its line breaks and heights belong to
        // that size.
        SdlTextCache::Line line = texts_.line(lineText, layout.pixelSize);
        if (!line.texture) return;
        float w = static_cast<float>(line.width) / detail;
        float h = static_cast<float>(line.height) / detail;
        float left = at.x - w * 0.5f;
        // Alignment is within the box: 200 wide at x 225, it runs from 125 to 325, so a line of
        // width 80 starts at 125 on the left or 245 on the right.
        if (text.align == Text::Align::Left) left = at.x - boxW * 0.5f;
        if (text.align == Text::Align::Right) left = at.x + boxW * 0.5f - w;
        // A single line stands centred on its own height, as it always has.
        SDL_FRect area{left, layout.lines.size() == 1 ? at.y - h * 0.5f : top, w, h};
        // Every line turns about the text's own place.
        if (ringPixels > 0) {
            SdlTextCache::Line ring = texts_.line(lineText, layout.pixelSize, ringPixels);
            if (ring.texture) {
                float grow = static_cast<float>(ringPixels) / detail;
                // The ring's texture is larger than the line's, so it starts the ring's width
                // further up and left. It is listed before the line, which puts the letters on
                // top.
                SDL_FRect around{area.x - grow, area.y - grow, static_cast<float>(ring.width) / detail,
                                 static_cast<float>(ring.height) / detail};
                SDL_FPoint ringPivot{at.x - around.x, at.y - around.y};
                tint(ring.texture, text.outlineColor);
                list_->copyTurned(ring.texture, nullptr, around, at.angle, &ringPivot, SDL_FLIP_NONE,
                                  ContentHash{}.text(lineText).number(layout.pixelSize).number(ringPixels).value);
            }
        }
        SDL_FPoint pivot{at.x - area.x, at.y - area.y};
        tint(line.texture, text.color);
        list_->copyTurned(line.texture, nullptr, area, at.angle, &pivot, SDL_FLIP_NONE,
                          ContentHash{}.text(lineText).number(layout.pixelSize).value);
        top += skip;
    }
}
