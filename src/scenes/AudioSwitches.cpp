#include "scenes/AudioSwitches.h"

#include <array>

#include "platform/engine/Engine.h"
#include "scenes/SceneWidgets.h"
#include "ui/AudioManager.h"

namespace {
struct SwitchSpec {
    const char* name;
    const char* what;
    bool AudioManager::*state;
    void (AudioManager::*toggle)();
};

constexpr std::array<SwitchSpec, 3> Specs{{
    {"SoundButton", "Sound", &AudioManager::isVolumeSound, &AudioManager::ToggleSound},
    {"MusicButton", "Music", &AudioManager::isVolumeMusic, &AudioManager::ToggleMusic},
    {"VibrateButton", "Vibrate", &AudioManager::isVibrate, &AudioManager::ToggleVibrate},
}};
}  // namespace

GameObject& AddAudioSwitch(Engine& engine, GameObject& parent, AudioSwitch which, Vec3 position, Vec2 size,
                           int labelSize, const char* name) {
    const SwitchSpec& spec = Specs[static_cast<std::size_t>(which)];
    Engine* e = &engine;
    return SceneWidgets::AddSwitch(
        engine, parent, name ? name : spec.name, spec.what, position, size,
        [e, state = spec.state] {
            AudioManager* audio = AudioManager::Instance(*e);
            return audio && audio->*state;
        },
        [e, toggle = spec.toggle] {
            if (AudioManager* audio = AudioManager::Instance(*e)) (audio->*toggle)();
        },
        labelSize);
}
