#include "scenes/MenuArt.h"

#include <string>

#include "platform/ArtNames.h"

namespace {
struct NaturalSize {
    std::string_view name;
    float width;
    float height;
};

constexpr NaturalSize Sizes[] = {
    {ArtNames::ButtonLocked, 96, 96},
    {ArtNames::ButtonUnlocked, 96, 96},
    {ArtNames::Panel, 256, 256},
    {ArtNames::Button, 256, 96},
    {ArtNames::White, 16, 16},
};

constexpr float BackgroundWidth = 450;
constexpr float BackgroundHeight = 800;
}  // namespace

Picture MenuArt(std::string_view name) {
    for (const NaturalSize& size : Sizes)
        if (size.name == name) return Picture{std::string(name), size.width, size.height};
    return Picture{std::string(name), 0, 0};
}

Picture BackgroundArt(int set, int layer) {
    int wrapped = ((set % ArtNames::BackgroundSets) + ArtNames::BackgroundSets) % ArtNames::BackgroundSets;
    return Picture{ArtNames::Background(wrapped, layer), BackgroundWidth, BackgroundHeight};
}
