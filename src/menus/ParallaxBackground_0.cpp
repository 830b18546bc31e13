#include "menus/ParallaxBackground_0.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"

void ParallaxBackground_0::onStart() {
    _camera = engine().camera().ref();
    if (GameObject* first = Layer_Objects[0].get()) {
        sizeX = first->localScale().x;
        if (auto* image = first->getComponent<Image>()) boundSizeX = image->size.x;
    }
    for (int i = 0; i < UsedLayers; ++i) startPos[static_cast<std::size_t>(i)] = _camera->position().x;
}

void ParallaxBackground_0::onFrame() {
    GameObject* camera = _camera.get();
    if (!camera) return;
    // The drift counts game time, so it stands still while the game is paused.
    if (Camera_Move)
        camera->setPosition(camera->position() + Vec3{engine().time().deltaTime() * Camera_MoveSpeed, 0.0f, 0.0f});
    const Vec3 c = camera->position();
    const float w = pictureWidth();
    for (int i = 0; i < UsedLayers; ++i) {
        auto slot = static_cast<std::size_t>(i);
        const float s = Layer_Speed[slot];
        const float t = c.x * (1.0f - s);
        // Kept a whole number of pixels from the camera, so a layer moves on the screen by
        // whole pixels, only as often as its speed needs.
        if (GameObject* layer = Layer_Objects[slot].get())
            layer->setPosition({c.x + std::round(startPos[slot] + c.x * s - c.x), c.y, 0.0f});
        // The shift shows from the next frame on, as the layer was placed above already.
        if (t > startPos[slot] + w)
            startPos[slot] += w;
        else if (t < startPos[slot] - w)
            startPos[slot] -= w;
    }
}
