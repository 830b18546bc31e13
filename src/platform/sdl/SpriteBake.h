#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/PictureBook.h"

// One layer of a sprite: a picture and the colour it is tinted with, channels 0 to 1
// (each multiplied, as a texture's colour and alpha modulation do).
struct SpriteLayer {
    const PictureImage* pixels = nullptr;
    float tint[4] = {1, 1, 1, 1};
};

// The layers scaled to `width` x `height` pixels and laid over each other in order, the
// first at the bottom: one picture that draws with a single unscaled copy what the layers
// would draw with one scaled copy each. Scaling averages several samples per pixel, in
// premultiplied alpha so that edges keep their colour. Bytes as in PictureImage.
std::vector<std::uint8_t> BakeSprite(const std::vector<SpriteLayer>& layers, int width, int height);
