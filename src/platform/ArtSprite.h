#pragma once
#include <cstdint>
#include <vector>

#include "platform/ArtPixels.h"

// One layer of a sprite: a painted picture and the colour it is tinted with (each channel
// multiplied, as a texture's colour and alpha modulation do).
struct SpriteLayer {
    const ArtPixels* pixels = nullptr;
    ArtColor tint;
};

// The layers scaled to `width` x `height` pixels and laid over each other in order, the
// first at the bottom: one picture that draws with a single unscaled copy what the layers
// would draw with one scaled copy each. Scaling averages several samples per pixel, in
// premultiplied alpha so that edges keep their colour. Bytes R, G, B, A (straight alpha),
// rows top to bottom.
std::vector<std::uint8_t> BakeSprite(const std::vector<SpriteLayer>& layers, int width, int height);
