#include "ui/AudioManager.h"

#include "platform/AudioSource.h"
#include "platform/Engine.h"

Ref<AudioManager> AudioManager::_instance;

AudioManager* AudioManager::Instance(Engine& engine) {
    if (!_instance) {
        GameObject* holder = engine.findByName("AudioManager");
        if (!holder) holder = engine.findByName("AudioTest");
        if (holder) _instance = holder->getRef<AudioManager>();
    }
    return _instance.get();
}

void AudioManager::onCreate() { PlayThemeGame(); }

void AudioManager::PlaySound(const Ref<AudioSource>& source) {
    if (!isVolumeSound) return;
    if (auto* s = source.get()) s->play();
}

void AudioManager::PlaySoundDyn(const Ref<AudioSource>&) {}
void AudioManager::PlaySoundDelay(const Ref<AudioSource>&, float) {}
void AudioManager::PlaySoundDynDelay(const Ref<AudioSource>&, float) {}

void AudioManager::PlayThemeGame() {
    if (!isVolumeMusic) return;
    if (auto* s = themeGame.get()) s->play();
    if (auto* s = themeMenu.get()) s->stop();
    currentTheme = themeGame;
}

void AudioManager::PlayThemeMenu() {
    if (!isVolumeMusic) return;
    if (auto* s = themeMenu.get()) s->play();
    if (auto* s = themeGame.get()) s->stop();
    currentTheme = themeMenu;
}

void AudioManager::Vibrate() {}
void AudioManager::ToggleSound() { isVolumeSound = !isVolumeSound; }
void AudioManager::ToggleMusic() { isVolumeMusic = !isVolumeMusic; }
void AudioManager::ToggleVibrate() { isVibrate = !isVibrate; }
