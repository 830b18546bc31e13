#pragma once
#include <array>
#include <string>

#include "rules/SoundCues.h"

#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Routine.h"

class AudioSource;
class Engine;

// Plays the two music themes and the sound cues under three switches (sound, music,
// vibration). Other code asks Instance() for the scene's audio manager when it needs one.
// Each scene carries its own, with its own players; the switches are the player's and
// stick: each manager reads them from the settings store as it is made (before its
// in-game theme starts) and stores each one the moment it is flipped.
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
    Ref<AudioSource> currentTheme;
    // The player of each cue, by the cue's place in SoundCues::Table; cues that share a
    // clip share its player.
    std::array<Ref<AudioSource>, SoundCues::Table.size()> cues;

    Ref<AudioSource>& cue(SoundCue which) { return cues[static_cast<std::size_t>(which)]; }
    // Plays the cue when the sound switch is on.
    void Play(SoundCue which);

    void PlaySound(const Ref<AudioSource>& source);
    // Plays the clip on a throw-away player, whatever the sound switch says.
    void PlaySoundDyn(const Ref<AudioSource>& source);
    // A player object named `goName` at the origin that removes itself when the clip ends.
    void CreateObjectWithSound(const std::string& aClip, const std::string& goName);
    // The sound switch is asked when the wait (game time) is over, not when it starts.
    void PlaySoundDelay(const Ref<AudioSource>& source, float delay);
    void PlaySoundDynDelay(const Ref<AudioSource>& source, float delay);
    void PlayThemeGame();
    void PlayThemeMenu();
    void Vibrate();
    void ToggleSound();
    // Mutes or unmutes the current theme. Turned on in a scene whose theme never started
    // (music was off when it was asked for), it starts the theme asked for last.
    void ToggleMusic();
    // Turning vibration on vibrates once as feedback.
    void ToggleVibrate();

    void onCreate() override;

private:
    Routine playAfter(Ref<AudioSource> source, float delay, bool detached);
    void playTheme(const Ref<AudioSource>& theme, const Ref<AudioSource>& other);
    void store(const char* key, bool on);

    // The theme the scene asked for last, whether or not music was on.
    Ref<AudioSource> wantedTheme_;
    Ref<AudioSource> otherTheme_;

    static Ref<AudioManager> _instance;
};
