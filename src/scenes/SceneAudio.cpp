/*
 * Creates the audio manager object with its sound players as children and hands the manager a ref
 * to each. The two themes come from a small table, the cues from SoundCues::Table, where cues that
 * name the same clip share one player.
 */
#include "scenes/SceneAudio.h"

#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "common/AudioManager.h"

namespace {
struct Player {
    const char* name;
    // A pointer to a member, so the table itself says which of the manager's fields receives the
    // player.
    Ref<AudioSource> AudioManager::*slot;
    const char* clip;  // null: the scene's game theme
};

constexpr std::array<Player, 2> Themes{{
    {"ThemeMenu", &AudioManager::themeMenu, "theme_menu"},
    {"ThemeGame", &AudioManager::themeGame, nullptr},
}};
}  // namespace

void AddAudioManager(Engine& engine, const SceneAudio& audio) {
    GameObject& holder = engine.createObject("AudioManager");
    AudioManager& manager = holder.addComponent<AudioManager>();
    std::map<std::string, Ref<AudioSource>, std::less<>> byClip;
    auto addPlayer = [&](const std::string& name, const std::string& clip, bool theme) {
        GameObject& object = engine.createObject(name, &holder);
        AudioSource& source = object.addComponent<AudioSource>();
        source.clip = clip;
        source.loop = theme;
        source.volume = theme ? audio.themeVolume : 1.0f;
        Ref<AudioSource> ref = object.getRef<AudioSource>();
        // Theme players stay out of the map: a cue naming a theme's clip must get a player that
        // does not loop.
        if (!theme) byClip.emplace(clip, ref);
        return ref;
    };
    for (const Player& p : Themes) manager.*p.slot = addPlayer(p.name, p.clip ? p.clip : audio.gameTheme, true);
    for (std::size_t i = 0; i < SoundCues::Table.size(); ++i) {
        const std::string_view clip = SoundCues::Table[i].clip;
        auto found = byClip.find(clip);
        // If cues 2 and 5 name one clip, cue 2 creates the player and cue 5 reuses it.
        manager.cues[i] = found != byClip.end() ? found->second : addPlayer("Cue " + std::string(clip), std::string(clip), false);
    }
}
