#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlSpriteCache.h"
#include "platform/base/Vec2.h"

class Engine;
class GameObject;
class Image;
class Text;
class SdlPictureCache;
class SdlTextCache;

// Draws a scene onto the renderer's current target in the pixels of the 450 x 800
// screen: every active object in hierarchy order, its images and then its texts. Each
// frame is listed as texture copies first; a window's frame then draws only where the
// list differs from the last frame's, whatever the objects are and whoever moves them.
// Objects under a root with a Canvas are in screen pixels already; the rest are placed
// relative to the camera, whose position is drawn at the screen's centre.
class SdlSceneDrawer {
public:
    SdlSceneDrawer(SDL_Renderer* renderer, SdlPictureCache& pictures, SdlTextCache& texts)
        : renderer_(renderer), pictures_(pictures), texts_(texts) {}

    // `detail`: device pixels per screen pixel, so that text is rendered as sharp as the
    // window shows it. Draws the whole frame onto the renderer's current target.
    void draw(Engine& engine, float detail);
    // Brings `target` (the screen at `detail` device pixels per screen pixel, as the last
    // call left it) up to this frame: only the parts whose pixels differ from the last
    // frame drawn are filled with `backdrop` and drawn again, the whole screen when most
    // of it changed or after forgetShown. False when nothing changed (the target is as it
    // was). Leaves the renderer's target at `target`, without clip and scale.
    bool drawChanges(Engine& engine, float detail, SDL_Texture* target, SDL_Color backdrop);
    // The pictures the scene shows, each once, in the order they are drawn.
    std::vector<std::string> picturesShown(Engine& engine);
    // The target of drawChanges lost what it showed (made anew, resized): the next call
    // draws it whole.
    void forgetShown();
    // Drops the textures it baked (a renderer that lost its device).
    void clear();
    ~SdlSceneDrawer();
    SdlSceneDrawer(const SdlSceneDrawer&) = delete;
    SdlSceneDrawer& operator=(const SdlSceneDrawer&) = delete;

private:
    // Where an object lands on the target: centre (y down), scale, and turn in degrees
    // clockwise, as SDL wants it.
    struct Placement {
        float x, y;
        float scaleX, scaleY;
        double angle;
    };

    // What a still picture looked like in a frame: when a run of them looks the same two
    // frames in a row, it is drawn once into one texture and that is copied from then on.
    struct Look {
        const GameObject* object;
        unsigned transform;
        std::string picture;
        Color color;
        Vec2 size;
        float offsetX, offsetY;
        bool operator==(const Look&) const = default;
    };
    struct Layers {
        Ref<GameObject> base;
        std::vector<Look> seen;  // last frame's looks, not yet baked
        std::vector<Look> baked;
        SDL_Texture* texture = nullptr;
        int bakes = 0;  // how many times the texture was drawn: names what it holds
    };
    // A change over more than this share of the screen draws the whole frame: one pass
    // over the list costs less than many over most of it.
    static constexpr double WholeFrameShare = 0.5;

    // Lists this frame's copies into `into` (baking still layers on the way).
    void record(Engine& engine, float detail, DrawList& into);

    Placement placementOf(const GameObject& object, float offsetX, float offsetY) const;
    // Calls visit(root, offsetX, offsetY) for each root in draw order, with the offset that
    // puts world objects where the camera shows them (canvases: none).
    template <class Visit>
    void forEachRoot(Engine& engine, Visit&& visit);
    void drawTree(GameObject& object, float offsetX, float offsetY, float detail);
    void drawChildren(GameObject& object, float offsetX, float offsetY, float detail);
    // Siblings from `first` on that are still pictures over a first one covering the
    // screen with no transparency: the static layers of a backdrop. Returns the end of the run.
    std::size_t stillRun(const std::vector<GameObject*>& siblings, std::size_t first, float offsetX, float offsetY);
    void drawLayers(const std::vector<GameObject*>& siblings, std::size_t first, std::size_t end, float offsetX,
                    float offsetY);
    void drawImage(const Image& image, const Placement& at, float detail);
    // An upright, unflipped image: baked when small, else only its part on the screen.
    void drawUpright(const Image& image, SDL_Texture* texture, const SDL_FRect& area);
    void drawTiled(SDL_Texture* texture, const Image& image, const SDL_FRect& area, const Placement& at);
    void drawText(const Text& text, const Placement& at, float detail);

    SDL_Renderer* renderer_;
    SdlPictureCache& pictures_;
    SdlTextCache& texts_;
    SdlSpriteCache sprites_{renderer_, pictures_};
    std::map<const GameObject*, Layers> layers_;
    // The list being recorded (during record only), the last one drawChanges drew, the
    // one it records next, and draw's.
    DrawList* list_ = nullptr;
    DrawList shown_, next_, scratch_;
    bool shownValid_ = false;
    // How far this frame stands between the last fixed step and the next (0..1).
    float stepFraction_ = 0.0f;
};
