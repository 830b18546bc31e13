#pragma once
#include <array>
#include <string_view>

#include "platform/base/Color.h"

// Simulates the three common colour-vision deficiencies on sRGB colours with the
// full-severity matrices of Machado, Oliveira and Fernandes (2009), applied in linear
// light, and measures how far apart two colours look (CIE76 distance in CIELAB).
namespace ColorVision {

enum class Deficiency { None, Protanopia, Deuteranopia, Tritanopia };

struct Named {
    Deficiency deficiency;
    std::string_view name;
};
inline constexpr std::array<Named, 3> Deficiencies{{
    {Deficiency::Protanopia, "protanopia"},
    {Deficiency::Deuteranopia, "deuteranopia"},
    {Deficiency::Tritanopia, "tritanopia"},
}};

// The colour as a viewer with the deficiency sees it (alpha kept).
Color Simulate(Deficiency deficiency, Color color);
// How different two colours look: 0 for the same, about 2.3 for a just-noticeable step.
float Distance(Color a, Color b);

}  // namespace ColorVision
