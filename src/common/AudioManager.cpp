/*
 * Turns requests for cues, themes and vibration into calls on the engine's audio. onCreate loads
 * the switches before it asks for the in-game theme, because playTheme reads the music switch. A
 * sound takes one of two paths: the player it was given, or a throw-away object built by
 * CreateObjectWithSound. playTheme notes which theme was asked for, so that ToggleMusic can start
 * it later.
 */
#include "common/AudioManager.h"

#include "platform/engine/Audio.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "rules/OptionKeys.h"

Ref<AudioManager> AudioManager::_instance;

AudioManager* AudioManager::Instance(Engine& engine) {
    // The manager of an unloaded scene reads empty: look up the new scene's.
    if (!_instance) {
        GameObject* holder = engine.findByName("AudioManager");
        if (!holder) holder = engine.findByName("AudioTest");
        // With neither object in the scene the reference stays empty, and the next call searches
        // by name again.
        if (holder) _instance = holder->getRef<AudioManager>();
    }
    return _instance.get();
}

void AudioManager::onCreate() {
    const Settings& settings = engine().settings();
    // A switch never stored counts as on, through the default of 1.
    isVolumeSound = settings.getInt(OptionKeys::Sound, 1) != 0;
    isVolumeMusic = settings.getInt(OptionKeys::Music, 1) != 0;
    isVibrate = settings.getInt(OptionKeys::Vibration, 1) != 0;
    PlayThemeGame();
}

void AudioManager::store(const char* key, bool on) { engine().settings().setInt(key, on ? 1 : 0); }

void AudioManager::PlaySound(const Ref<AudioSource>& source) {
    if (!isVolumeSound) return;
    if (auto* s = source.get()) s->play();
}

void AudioManager::Play(SoundCue which) { PlaySound(cue(which)); }

void AudioManager::PlaySoundDyn(const Ref<AudioSource>& source) {
    // Only the clip and the object's name are carried over; volume, loop and roll-off are set
    // afresh on the new player.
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
    engine().destroy(holder, engine().audio().clipLength(aClip));
}

// Takes the reference by value: the routine outlives the caller's argument, so it needs its own
// copy across the wait. A source destroyed meanwhile reads empty and is skipped.
Routine AudioManager::playAfter(Ref<AudioSource> source, float delay, bool detached) {
    co_await WaitSeconds{delay};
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

void AudioManager::PlayThemeGame() { playTheme(themeGame, themeMenu); }

void AudioManager::PlayThemeMenu() { playTheme(themeMenu, themeGame); }

void AudioManager::playTheme(const Ref<AudioSource>& theme, const Ref<AudioSource>& other) {
    // Noted before the switch is tested, so a request made while music is off is not lost.
    wantedTheme_ = theme;
    otherTheme_ = other;
    if (!isVolumeMusic) return;
    if (auto* s = theme.get()) s->play();
    if (auto* s = other.get()) s->stop();
    currentTheme = theme;
}

void AudioManager::Vibrate() {
    if (isVibrate) engine().audio().vibrate();
}

void AudioManager::ToggleSound() {
    isVolumeSound = !isVolumeSound;
    store(OptionKeys::Sound, isVolumeSound);
}

void AudioManager::ToggleMusic() {
    bool wasOn = isVolumeMusic;
    isVolumeMusic = !isVolumeMusic;
    store(OptionKeys::Music, isVolumeMusic);
    // The old state doubles as the mute value: turning music off passes true, turning it on passes
    // false.
    if (auto* theme = currentTheme.get())
        theme->setMute(wasOn);
    else if (!wasOn && wantedTheme_)
        playTheme(wantedTheme_, otherTheme_);
}

void AudioManager::ToggleVibrate() {
    bool wasOn = isVibrate;
    isVibrate = !isVibrate;
    store(OptionKeys::Vibration, isVibrate);
    if (!wasOn) engine().audio().vibrate();
}
