#pragma once
#include <string>
#include <string_view>
#include <vector>

// The game's sounds, written as notes (platform/paint/Synth) and mixed when the sound device
// starts: the cues of SoundCues (one clip may serve several) and the looping themes
// "theme_menu" and "theme_game".
class SynthClips {
public:
    static constexpr int SampleRate = 22050;

    static bool contains(std::string_view clip);
    static std::vector<std::string> names();
    // Seconds; 0 for an unknown clip.
    static float length(std::string_view clip);
    // Mono samples in -1..1 at SampleRate; empty for an unknown clip.
    static std::vector<float> samples(std::string_view clip);
};
