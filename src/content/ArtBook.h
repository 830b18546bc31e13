#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/paint/ArtPixels.h"
#include "platform/engine/Picture.h"

// Every picture our own code paints: its natural size (known without any renderer, so a
// headless game can lay things out by it) and its painter.
class ArtBook {
public:
    // The outline ring's width, in natural units.
    static constexpr float OutlineThickness = 3.0f;

    // Throws std::out_of_range naming the picture if there is none of that name.
    static Picture picture(std::string_view name);
    static bool contains(std::string_view name);
    static std::vector<std::string> names();

    // Paints the picture (throws std::out_of_range for an unknown name).
    static ArtPixels paint(std::string_view name);
    // The ring drawn over the picture's edge when its image has an outline.
    static ArtPixels paintOutline(std::string_view name);
};
