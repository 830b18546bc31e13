/*
 * Turns notes into samples. MixNotes starts from silence, render adds each note on top sample by
 * sample, and the sum is clamped only at the end, so overlapping notes may pass 1 until then.
 * AddMelody only lays out notes in time for a later mix.
 */
#include "platform/paint/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace {

float oscillator(Wave wave, float phase, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Noise:
            // The multiplication wraps at 32 bits by design. The caller keeps the state between
            // samples; its top 24 bits over 2^23, less 1, give -1 to just under 1.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

void render(const Note& note, int sampleRate, std::vector<float>& out) {
    auto first = static_cast<std::size_t>(note.start * sampleRate);
    auto count = static_cast<std::size_t>(note.length * sampleRate);
    std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(first);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate;
        float hz = note.fromHz + (note.toHz - note.fromHz) * (t / note.length);
        // The phase is accumulated, not computed from t, so a sliding pitch leaves no jumps in the
        // wave; fmod keeps it below 1, the range oscillator works in.
        phase = std::fmod(phase + hz / sampleRate, 1.0f);
        // Rising over the attack, falling over the release, so notes never click.
        float envelope = std::min({1.0f, t / note.attack, (note.length - t) / note.release});
        out[first + i] += oscillator(note.wave, phase, noise) * note.volume * std::max(0.0f, envelope);
    }
}

}  // namespace

// Twelve semitones double the pitch: note 81 gives 440 * 2^(12/12) = 880 Hz.
float MidiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

void AddMelody(std::vector<Note>& out, std::initializer_list<std::pair<int, float>> line, float beat, float volume,
               Wave wave, float release) {
    float t = 0.0f;
    for (auto [note, beats] : line) {
        float length = beats * beat;
        // A rest adds no note but still advances t. With beat 0.5, a 2-beat entry takes 1 s and
        // sounds for 0.92 s.
        if (note > 0) out.push_back({t, length * 0.92f, MidiHz(note), MidiHz(note), volume, wave, 0.01f, release});
        t += length;
    }
}

std::vector<float> MixNotes(const std::vector<Note>& notes, float seconds, int sampleRate) {
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
    for (const Note& note : notes) render(note, sampleRate, out);
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}
