#include "common/ColorSymbols.h"

#include <array>

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Image.h"
#include "platform/engine/Settings.h"
#include "rules/OptionKeys.h"

using Common::BallColors;

namespace {
constexpr Color DarkInk{0.1f, 0.1f, 0.12f, 0.9f};
constexpr Color LightInk{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Color FrozenTint{0.72f, 0.9f, 1.0f, 1.0f};
constexpr Color FrozenInk{0.15f, 0.45f, 0.75f, 0.95f};

// Indexed by the colour's value. The tints keep every pair at least about 19 units apart
// in CIELAB under each simulated deficiency; the usual red and green fall together for
// deuteranopes and the usual green and yellow for protanopes.
constexpr std::array<ColorSymbols::Look, 9> Looks{{
    {{}, {}, {}},                                                              // None
    {ArtNames::SymbolTriangle, LightInk, {0.90f, 0.10f, 0.05f, 1.0f}},        // Red
    {ArtNames::SymbolCircle, LightInk, {0.05f, 0.25f, 0.95f, 1.0f}},          // Blue
    {ArtNames::SymbolSquare, LightInk, {0.0f, 0.60f, 0.30f, 1.0f}},           // Green
    {ArtNames::SymbolStar, DarkInk, {1.0f, 0.92f, 0.25f, 1.0f}},              // Yellow
    {ArtNames::SymbolDiamond, DarkInk, {0.30f, 0.85f, 0.95f, 1.0f}},          // Cyan
    {ArtNames::SymbolCross, DarkInk, {0.55f, 0.55f, 0.55f, 1.0f}},            // Grey
    {ArtNames::SymbolRing, LightInk, {0.08f, 0.08f, 0.08f, 1.0f}},            // Black
    {ArtNames::SymbolCrescent, DarkInk, {1.0f, 1.0f, 1.0f, 1.0f}},            // White
}};
}  // namespace

namespace ColorSymbols {

const Look* LookOf(BallColors color) {
    auto value = static_cast<std::size_t>(color);
    if (value == 0 || value >= Looks.size()) return nullptr;
    return &Looks[value];
}

bool Enabled(const Settings& settings) { return settings.getInt(OptionKeys::ColorSymbols, 0) != 0; }

void DressFrozen(Image& image) {
    image.color = FrozenTint;
    image.overlay = ArtBook::picture(ArtNames::SymbolSnowflake);
    image.overlayColor = FrozenInk;
}

void Dress(Image& image, BallColors color, bool on) {
    const Look* look = on ? LookOf(color) : nullptr;
    image.overlay = look ? ArtBook::picture(look->symbol) : Picture{};
    if (look) image.overlayColor = look->ink;
}

}  // namespace ColorSymbols
