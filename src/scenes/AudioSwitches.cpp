#include "scenes/AudioSwitches.h"

#include <array>

#include "platform/engine/Engine.h"
#include "scenes/SceneWidgets.h"
#include "ui/AudioManager.h"

namespace {
struct AudioSwitchRow {
    const char* name;
    const char* what;
    bool AudioManager::*state;
    void (AudioManager::*toggle)();
};

constexpr std::array<AudioSwitchRow, 3> AudioSwitchRows{{
    {"SoundButton", "Sound", &AudioManager::isVolumeSound, &AudioManager::ToggleSound},
    {"MusicButton", "Music", &AudioManager::isVolumeMusic, &AudioManager::ToggleMusic},
    {"VibrateButton", "Vibrate", &AudioManager::isVibrate, &AudioManager::ToggleVibrate},
}};
}  // namespace

GameObject& AddAudioSwitch(Engine& engine, GameObject& parent, AudioSwitch which, Vec3 position, Vec2 size,
                           int labelSize, const char* name) {
    const AudioSwitchRow& row = AudioSwitchRows[static_cast<std::size_t>(which)];
    Engine* e = &engine;
    return SceneWidgets::AddSwitch(
        engine, parent, name ? name : row.name, row.what, position, size,
        [e, state = row.state] {
            AudioManager* audio = AudioManager::Instance(*e);
            return audio && audio->*state;
        },
        [e, toggle = row.toggle] {
            if (AudioManager* audio = AudioManager::Instance(*e)) (audio->*toggle)();
        },
        labelSize);
}
