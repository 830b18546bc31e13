#pragma once

class Engine;
class Settings;

// The player's fullscreen choice, kept in the settings store under "OptionFullscreen"
// (1 on, off when missing). The options switch and the display's own toggle (F11) both
// keep it, so the switch shows the window as it is and the next start opens it so.
namespace FullscreenChoice {

bool Stored(const Settings& settings);
// The options switch: keeps `on` and switches the display.
void Choose(Engine& engine, bool on);
// From now on, each switch the display makes by itself is kept as the choice too.
void KeepDisplayToggles(Engine& engine);

}  // namespace FullscreenChoice
