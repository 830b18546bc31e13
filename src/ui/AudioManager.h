#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

class AudioSource;
class Engine;

// Plays the two music themes and the sound cues under three switches (sound, music,
// vibration). Other code asks Instance() for the scene's audio manager when it needs one.
class AudioManager : public Behaviour {
public:
    // The scene's audio manager: the object named "AudioManager", else "AudioTest";
    // null when the scene has neither.
    static AudioManager* Instance(Engine& engine);

    bool isVolumeSound = false;
    bool isVolumeMusic = false;
    bool isVibrate = false;
    Ref<AudioSource> themeMenu;
    Ref<AudioSource> themeGame;
    Ref<AudioSource> click;
    Ref<AudioSource> success;
    Ref<AudioSource> shoot;
    Ref<AudioSource> win;
    Ref<AudioSource> gameover;
    Ref<AudioSource> warning;
    Ref<AudioSource> bomb;
    Ref<AudioSource> currentTheme;

    void PlaySound(const Ref<AudioSource>& source);
    void PlaySoundDyn(const Ref<AudioSource>& source);
    void PlaySoundDelay(const Ref<AudioSource>& source, float delay);
    void PlaySoundDynDelay(const Ref<AudioSource>& source, float delay);
    void PlayThemeGame();
    void PlayThemeMenu();
    void Vibrate();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();

    void onCreate() override;

private:
    static Ref<AudioManager> _instance;
};
