#pragma once

class Engine;

// How a scene's audio manager sounds. The manager starts its game theme as it is created:
// the start screen gives its game-theme player the menu tune, so the menus sound like menus.
struct SceneAudio {
    const char* gameTheme;
    float themeVolume;
};
inline constexpr SceneAudio MenuAudio{"theme_menu", 0.6f};
inline constexpr SceneAudio LevelAudio{"theme_game", 0.5f};

// The audio manager object, "AudioManager", with its players: "ThemeMenu", "ThemeGame"
// and one "Cue <clip>" for each clip of SoundCues::Table; the switches are the player's,
// from the settings store.
void AddAudioManager(Engine& engine, const SceneAudio& audio);
