#pragma once
#include <string_view>

#include "rules/Common.h"
#include "platform/base/Color.h"

class Image;
class Settings;

// The colour-blind mode: a symbol on every coloured ball and bucket, and tints chosen so
// that no two colours fall together under protanopia, deuteranopia or tritanopia (the
// palette check of tools/colorcheck measures them). Off, balls keep their usual tints.
namespace ColorSymbols {

struct Look {
    std::string_view symbol;  // an ArtNames symbol
    Color ink;                // the symbol's colour, dark on light tints and light on dark
    Color tint;               // the ball's tint in the colour-blind palette
};

// Null for a colour that has no look (None: pandas).
const Look* LookOf(Common::BallColors color);

bool Enabled(const Settings& settings);

// Ice over a frozen ball (the freeze booster's shot and what it knocks down): a pale
// blue tint and a snowflake, in either mode, so it never reads as the white ball.
void DressFrozen(Image& image);

// Puts the colour's symbol on `image` (or takes it off when `on` is false).
void Dress(Image& image, Common::BallColors color, bool on);

}  // namespace ColorSymbols
