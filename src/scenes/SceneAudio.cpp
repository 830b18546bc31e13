#include "scenes/SceneAudio.h"

#include <array>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "common/AudioManager.h"

namespace {
struct Player {
    const char* name;
    Ref<AudioSource> AudioManager::*slot;
    const char* clip;  // null: the scene's game theme
    bool theme;
};

constexpr std::array<Player, 9> Players{{
    {"ThemeMenu", &AudioManager::themeMenu, "theme_menu", true},
    {"ThemeGame", &AudioManager::themeGame, nullptr, true},
    {"Click", &AudioManager::click, "click", false},
    {"Success", &AudioManager::success, "success", false},
    {"Shoot", &AudioManager::shoot, "shoot", false},
    {"Win", &AudioManager::win, "win", false},
    {"Gameover", &AudioManager::gameover, "gameover", false},
    {"Warning", &AudioManager::warning, "warning", false},
    {"Bomb", &AudioManager::bomb, "bomb", false},
}};
}  // namespace

void AddAudioManager(Engine& engine, const SceneAudio& audio) {
    GameObject& holder = engine.createObject("AudioManager");
    AudioManager& manager = holder.addComponent<AudioManager>();
    for (const Player& p : Players) {
        GameObject& object = engine.createObject(p.name, &holder);
        AudioSource& source = object.addComponent<AudioSource>();
        source.clip = p.clip ? p.clip : audio.gameTheme;
        source.loop = p.theme;
        source.volume = p.theme ? audio.themeVolume : 1.0f;
        manager.*p.slot = object.getRef<AudioSource>();
    }
}
