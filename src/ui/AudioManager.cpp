#include "ui/AudioManager.h"

#include "platform/engine/Audio.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"

Ref<AudioManager> AudioManager::_instance;

AudioManager* AudioManager::Instance(Engine& engine) {
    // The manager of an unloaded scene reads empty: look up the new scene's.
    if (!_instance) {
        GameObject* holder = engine.findByName("AudioManager");
        if (!holder) holder = engine.findByName("AudioTest");
        if (holder) _instance = holder->getRef<AudioManager>();
    }
    // Null when neither object exists, so callers have to check.
    return _instance.get();
}

void AudioManager::onCreate() { PlayThemeGame(); }

void AudioManager::PlaySound(const Ref<AudioSource>& source) {
    if (!isVolumeSound) return;
    if (auto* s = source.get()) s->play();
}

void AudioManager::PlaySoundDyn(const Ref<AudioSource>& source) {
    // The clip plays on an object of its own, so it can finish even if the source's object is
    // destroyed.
    if (auto* s = source.get()) CreateObjectWithSound(s->clip, s->gameObject().name());
}

void AudioManager::CreateObjectWithSound(const std::string& aClip, const std::string& goName) {
    GameObject& holder = engine().createObject(goName);
    holder.setPosition(Vec3{});
    auto& player = holder.addComponent<AudioSource>();
    player.rollOff = AudioSource::RollOff::Linear;
    player.loop = false;
    player.clip = aClip;
    player.volume = 1.0f;
    player.play();
    // The holder is removed after the length of the clip, which is why the player must not loop.
    engine().destroy(holder, engine().audio().clipLength(aClip));
}

// The reference is taken by value because the routine outlives the call that started it.
Routine AudioManager::playAfter(Ref<AudioSource> source, float delay, bool detached) {
    co_await WaitSeconds{delay};
    // The switch is read after the wait, so turning sound off during the delay silences the
    // pending sound.
    if (!isVolumeSound) co_return;
    if (detached)
        PlaySoundDyn(source);
    else if (auto* s = source.get())
        s->play();
}

void AudioManager::PlaySoundDelay(const Ref<AudioSource>& source, float delay) {
    startRoutine(playAfter(source, delay, false));
}

void AudioManager::PlaySoundDynDelay(const Ref<AudioSource>& source, float delay) {
    startRoutine(playAfter(source, delay, true));
}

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

void AudioManager::Vibrate() {
    if (isVibrate) engine().audio().vibrate();
}

void AudioManager::ToggleSound() { isVolumeSound = !isVolumeSound; }

void AudioManager::ToggleMusic() {
    bool wasOn = isVolumeMusic;
    isVolumeMusic = !isVolumeMusic;
    if (auto* theme = currentTheme.get()) theme->setMute(wasOn);
}

void AudioManager::ToggleVibrate() {
    bool wasOn = isVibrate;
    isVibrate = !isVibrate;
    if (!wasOn) engine().audio().vibrate();
}
