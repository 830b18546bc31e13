#pragma once
#include <SDL2/SDL.h>

class Engine;
class GameObject;
class Image;
class Text;
class SdlPictureCache;
class SdlTextCache;

// Draws a scene onto the renderer's current target in the pixels of the 450 x 800
// screen: every active object in hierarchy order, its images and then its texts.
// Objects under a root with a Canvas are in screen pixels already; the rest are placed
// relative to the camera, whose position is drawn at the screen's centre.
class SdlSceneDrawer {
public:
    SdlSceneDrawer(SDL_Renderer* renderer, SdlPictureCache& pictures, SdlTextCache& texts)
        : renderer_(renderer), pictures_(pictures), texts_(texts) {}

    // `detail`: device pixels per screen pixel, so that text is rendered as sharp as the
    // window shows it.
    void draw(Engine& engine, float detail);

private:
    // Where an object lands on the target: centre (y down), scale, and turn in degrees
    // clockwise, as SDL wants it.
    struct Placement {
        float x, y;
        float scaleX, scaleY;
        double angle;
    };

    void drawTree(GameObject& object, float offsetX, float offsetY, float detail);
    void drawImage(const Image& image, const Placement& at);
    void drawTiled(SDL_Texture* texture, const Image& image, const SDL_FRect& area, const Placement& at);
    void drawText(const Text& text, const Placement& at, float detail);

    SDL_Renderer* renderer_;
    SdlPictureCache& pictures_;
    SdlTextCache& texts_;
    // How far this frame stands between the last fixed step and the next (0..1).
    float stepFraction_ = 0.0f;
};
