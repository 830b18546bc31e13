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

// The audio manager's three switches, 1 on and 0 off, on when missing: every scene's audio
// manager reads them as it is made and writes one whenever its switch is flipped.
inline constexpr const char* Sound = "OptionSound";
inline constexpr const char* Music = "OptionMusic";
inline constexpr const char* Vibration = "OptionVibration";

// 1 starts the game in desktop fullscreen (unless --windowed is given).
inline constexpr const char* Fullscreen = "OptionFullscreen";

// A level's best score so far (missing until it is first won): "Level7BestScore".
inline std::string BestScore(int level) { return "Level" + std::to_string(level) + "BestScore"; }
// The fewest shots a win of the level took (missing until a win counted them; a save from
// before stars counted shots has none): "Level7FewestShots".
inline std::string FewestShots(int level) { return "Level" + std::to_string(level) + "FewestShots"; }

// 1 once the first-run guide has been finished; missing or 0 shows it in the first level.
inline constexpr const char* GuideDone = "OptionGuideDone";

// The language the player chose in the options (see GameLanguages): its code's letters
// packed into the number, "de" as 'd' | 'e' << 8, "pt_BR" as 'p' | 't' << 8 | 'B' << 16 |
// 'R' << 24; missing or 0 follows the system's language.
inline constexpr const char* Language = "OptionLanguage";

}  // namespace OptionKeys
