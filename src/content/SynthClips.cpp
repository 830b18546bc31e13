#include "content/SynthClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace {

enum class Wave { Sine, Square, Triangle, Noise };

struct Note {
    float start;     // seconds
    float length;    // seconds
    float fromHz;
    float toHz;      // the pitch slides linearly to this by the note's end
    float volume;
    Wave wave;
    float attack = 0.005f;
    float release = 0.05f;
};

// A pitch by its MIDI number (69 is A4 = 440 Hz).
float midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// A line of notes played one after another: each entry is a MIDI number (0 for a rest)
// and its length in beats.
void melody(std::vector<Note>& out, std::initializer_list<std::pair<int, float>> line, float beat, float volume,
            Wave wave, float release) {
    float t = 0.0f;
    for (auto [note, beats] : line) {
        float length = beats * beat;
        if (note > 0) out.push_back({t, length * 0.92f, midi(note), midi(note), volume, wave, 0.01f, release});
        t += length;
    }
}

struct Recipe {
    std::string name;
    // The full length: a theme loops on it, so it is a whole number of bars.
    float length;
    std::function<std::vector<Note>()> notes;
};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all{
        {"click", 0.07f, [] { return std::vector<Note>{{0.0f, 0.06f, 1400.0f, 900.0f, 0.35f, Wave::Square, 0.002f, 0.04f}}; }},
        {"success", 0.5f,
         [] {
             std::vector<Note> n;
             int steps[] = {72, 76, 79, 84};
             for (int i = 0; i < 4; ++i)
                 n.push_back({i * 0.08f, 0.18f, midi(steps[i]), midi(steps[i]), 0.4f, Wave::Sine, 0.005f, 0.12f});
             return n;
         }},
        {"shoot", 0.2f,
         [] {
             return std::vector<Note>{{0.0f, 0.18f, 900.0f, 260.0f, 0.35f, Wave::Square, 0.002f, 0.1f},
                                      {0.0f, 0.08f, 0.0f, 0.0f, 0.2f, Wave::Noise, 0.001f, 0.06f}};
         }},
        {"win", 1.3f,
         [] {
             std::vector<Note> n;
             melody(n, {{72, 1}, {76, 1}, {79, 1}, {84, 4}}, 0.15f, 0.4f, Wave::Square, 0.3f);
             melody(n, {{0, 3}, {60, 4}}, 0.15f, 0.25f, Wave::Triangle, 0.4f);
             return n;
         }},
        {"gameover", 1.7f,
         [] {
             std::vector<Note> n;
             melody(n, {{67, 1}, {66, 1}, {65, 1}, {64, 3}}, 0.26f, 0.4f, Wave::Triangle, 0.25f);
             n.push_back({0.78f, 0.9f, midi(52), midi(40), 0.25f, Wave::Square, 0.01f, 0.6f});
             return n;
         }},
        {"warning", 0.5f,
         [] {
             return std::vector<Note>{{0.0f, 0.14f, 880.0f, 880.0f, 0.35f, Wave::Square, 0.003f, 0.03f},
                                      {0.26f, 0.14f, 880.0f, 880.0f, 0.35f, Wave::Square, 0.003f, 0.03f}};
         }},
        {"bomb", 0.9f,
         [] {
             return std::vector<Note>{{0.0f, 0.85f, 0.0f, 0.0f, 0.55f, Wave::Noise, 0.002f, 0.7f},
                                      {0.0f, 0.7f, 140.0f, 35.0f, 0.6f, Wave::Sine, 0.002f, 0.5f}};
         }},
        // Eight bars at 100 beats a minute: a slow, light tune for the menus.
        {"theme_menu", 8 * 4 * 0.6f,
         [] {
             std::vector<Note> n;
             constexpr float beat = 0.6f;
             melody(n, {{76, 1}, {79, 1}, {81, 2}, {79, 1}, {76, 1}, {74, 2}, {72, 1}, {74, 1}, {76, 1}, {79, 1},
                        {76, 4}, {76, 1}, {79, 1}, {81, 2}, {84, 1}, {81, 1}, {79, 2}, {76, 1}, {74, 1}, {72, 1},
                        {74, 1}, {72, 4}},
                    beat, 0.18f, Wave::Triangle, 0.2f);
             melody(n, {{48, 4}, {53, 4}, {55, 4}, {48, 4}, {48, 4}, {53, 4}, {55, 4}, {48, 4}}, beat, 0.16f,
                    Wave::Sine, 0.3f);
             return n;
         }},
        // Eight bars at 140 beats a minute: a brisk tune under play.
        {"theme_game", 8 * 4 * (60.0f / 140.0f),
         [] {
             std::vector<Note> n;
             constexpr float beat = 60.0f / 140.0f;
             melody(n, {{72, 0.5f}, {74, 0.5f}, {76, 1}, {79, 1}, {76, 1}, {77, 0.5f}, {76, 0.5f}, {74, 1}, {72, 1},
                        {74, 1}, {67, 1}, {69, 0.5f}, {71, 0.5f}, {72, 1}, {74, 1}, {76, 1}, {79, 1}, {81, 1}, {79, 1},
                        {77, 0.5f}, {76, 0.5f}, {74, 1}, {76, 1}, {72, 2}, {0, 2}},
                    beat, 0.13f, Wave::Square, 0.08f);
             for (int bar = 0; bar < 8; ++bar) {
                 static constexpr int roots[] = {48, 53, 55, 48, 45, 53, 55, 48};
                 for (int b = 0; b < 4; ++b) {
                     float t = (bar * 4 + b) * beat;
                     int note = roots[bar] + (b % 2 ? 7 : 0);
                     n.push_back({t, beat * 0.8f, midi(note), midi(note), 0.17f, Wave::Triangle, 0.005f, 0.1f});
                 }
             }
             return n;
         }},
    };
    return all;
}

const Recipe* find(std::string_view clip) {
    for (const Recipe& r : recipes())
        if (r.name == clip) return &r;
    return nullptr;
}

float oscillator(Wave wave, float phase, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

void render(const Note& note, std::vector<float>& out) {
    auto first = static_cast<std::size_t>(note.start * SynthClips::SampleRate);
    auto count = static_cast<std::size_t>(note.length * SynthClips::SampleRate);
    std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(first);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = static_cast<float>(i) / SynthClips::SampleRate;
        float hz = note.fromHz + (note.toHz - note.fromHz) * (t / note.length);
        phase = std::fmod(phase + hz / SynthClips::SampleRate, 1.0f);
        // Rising over the attack, falling over the release, so notes never click.
        float envelope = std::min({1.0f, t / note.attack, (note.length - t) / note.release});
        out[first + i] += oscillator(note.wave, phase, noise) * note.volume * std::max(0.0f, envelope);
    }
}

}  // namespace

bool SynthClips::contains(std::string_view clip) { return find(clip) != nullptr; }

std::vector<std::string> SynthClips::names() {
    std::vector<std::string> out;
    for (const Recipe& r : recipes()) out.push_back(r.name);
    return out;
}

float SynthClips::length(std::string_view clip) {
    const Recipe* r = find(clip);
    return r ? r->length : 0.0f;
}

std::vector<float> SynthClips::samples(std::string_view clip) {
    const Recipe* r = find(clip);
    if (!r) return {};
    std::vector<float> out(static_cast<std::size_t>(r->length * SampleRate), 0.0f);
    for (const Note& note : r->notes()) render(note, out);
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}
