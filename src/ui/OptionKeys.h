#pragma once
#include <string>

// The settings-store keys of the player's options, in one place: every option screen,
// switch and reader names its key from here.
namespace OptionKeys {

// 1 draws a symbol on every ball and bucket and uses the colour-blind palette.
inline constexpr const char* ColorSymbols = "OptionColorSymbols";

}  // namespace OptionKeys
