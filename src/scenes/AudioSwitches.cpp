#include "scenes/AudioSwitches.h"

#include <array>

#include "platform/engine/Engine.h"
#include "scenes/SceneWidgets.h"
#include "common/AudioManager.h"
#include "rules/OptionKeys.h"

namespace {
struct AudioSwitchRow {
    const char* name;
    const char* what;
    bool AudioManager::*state;
    void (AudioManager::*toggle)();
    const char* key;  // where the switch is kept; on until stored off
};

constexpr std::array<AudioSwitchRow, 3> AudioSwitchRows{{
    {"SoundButton", N_("Sound"), &AudioManager::isVolumeSound, &AudioManager::ToggleSound, OptionKeys::Sound},
    {"MusicButton", N_("Music"), &AudioManager::isVolumeMusic, &AudioManager::ToggleMusic, OptionKeys::Music},
    {"VibrateButton", N_("Vibrate"), &AudioManager::isVibrate, &AudioManager::ToggleVibrate, OptionKeys::Vibration},
}};
}  // namespace

GameObject& AddAudioSwitch(Engine& engine, GameObject& parent, AudioSwitch which, Vec3 position, Vec2 size,
                           int labelSize, const char* name) {
    const AudioSwitchRow& row = AudioSwitchRows[static_cast<std::size_t>(which)];
    Engine* e = &engine;
    return SceneWidgets::AddSwitch(
        engine, parent, name ? name : row.name, tr(row.what), position, size,
        // A scene without an audio manager (the level select) keeps the switch in the store
        // alone; the next scene's manager reads it from there.
        [e, &row] {
            if (AudioManager* audio = AudioManager::Instance(*e)) return audio->*row.state;
            return e->settings().getInt(row.key, 1) != 0;
        },
        [e, &row] {
            if (AudioManager* audio = AudioManager::Instance(*e))
                (audio->*row.toggle)();
            else
                e->settings().setInt(row.key, e->settings().getInt(row.key, 1) != 0 ? 0 : 1);
        },
        labelSize);
}
