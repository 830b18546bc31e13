#pragma once
#include <string>
#include <string_view>

// The settings-store keys of the player's options, in one place: every option screen,
// switch and reader names its key from here.
namespace OptionKeys {

// 1 draws a symbol on every ball and bucket and uses the colour-blind palette.
inline constexpr const char* ColorSymbols = "OptionColorSymbols";

// The key (a stored key value) of a level action in one of its two slots:
// "OptionKeyFire0", "OptionKeyTurnLeft1" ...
inline std::string KeyBinding(std::string_view action, int slot) {
    return "OptionKey" + std::string(action) + std::to_string(slot);
}

}  // namespace OptionKeys
