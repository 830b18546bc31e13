#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"

class Image;

// Scrolls the picture of the Image on its own object sideways, 0.04 of its width per
// second of game time; the picture repeats across its edges, so the scroll never ends.
class Parallax : public Behaviour {
public:
    static constexpr float ScrollPerSecond = 0.04f;

    Ref<Image> _texture;
    float _slide = 0.0f;
    bool _isPlaying = false;

    void onCreate() override;
    void onFixedStep() override;

private:
    void updateTileXTexture();
};
