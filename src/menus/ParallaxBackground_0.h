#pragma once
#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"

class GameObject;

// Moves the layers of a background at their own share of the camera's movement, so that
// far layers seem to lag behind near ones, and moves a layer on by one picture width
// whenever the camera has run more than a width past it, so the layers never run out.
class ParallaxBackground_0 : public Behaviour {
public:
    static constexpr int SlotCount = 7;
    // Only the first five layers move.
    static constexpr int UsedLayers = 5;

    bool Camera_Move = false;
    float Camera_MoveSpeed = 1.5f;
    // Per layer: 0 stays with the world, 1 moves with the camera.
    std::array<float, SlotCount> Layer_Speed{};
    std::array<Ref<GameObject>, SlotCount> Layer_Objects{};

    void onStart() override;
    void onFrame() override;

    float anchor(int layer) const { return startPos[static_cast<std::size_t>(layer)]; }
    // One picture width, taken from layer 0 for every layer.
    float pictureWidth() const { return boundSizeX * sizeX; }

private:
    Ref<GameObject> _camera;
    std::array<float, SlotCount> startPos{};
    float boundSizeX = 0.0f;
    float sizeX = 0.0f;
};
