/*
 * Holds the sounds as a table of recipes and turns one into samples on request. Lookups by name go
 * through find, and samples() then builds the recipe's notes and hands them to MixNotes with the
 * recipe's length. The table is built once and not changed afterwards; the mixed samples are not
 * kept here. A note starts with its start time and duration in seconds, followed by the pitch it
 * begins and ends on in hertz.
 */
#include "content/SynthClips.h"

#include <functional>

#include "platform/paint/Synth.h"

namespace {

// The notes are a function rather than a list, so asking for a name or a length builds none of
// them.
struct Recipe {
    std::string name;
    // The full length: a theme loops on it, so it is a whole number of bars.
    float length;
    std::function<std::vector<Note>()> notes;
};

// Built on the first call and constant from then on, which is why find can hand out pointers into
// it.
const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all{
        {"click", 0.07f, [] { return std::vector<Note>{{0.0f, 0.06f, 1400.0f, 900.0f, 0.35f, Wave::Square, 0.002f, 0.04f}}; }},
        {"success", 0.5f,
         [] {
             std::vector<Note> n;
             // MIDI note numbers of a rising major chord. The notes start 0.08 apart and overlap;
             // the last runs from 0.24 to 0.42, inside the clip's 0.5.
             int steps[] = {72, 76, 79, 84};
             for (int i = 0; i < 4; ++i)
                 n.push_back({i * 0.08f, 0.18f, MidiHz(steps[i]), MidiHz(steps[i]), 0.4f, Wave::Sine, 0.005f, 0.12f});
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
             AddMelody(n, {{72, 1}, {76, 1}, {79, 1}, {84, 4}}, 0.15f, 0.4f, Wave::Square, 0.3f);
             // The entry with pitch 0 is a rest of three beats, so the low note enters together
             // with the long 84 above it.
             AddMelody(n, {{0, 3}, {60, 4}}, 0.15f, 0.25f, Wave::Triangle, 0.4f);
             return n;
         }},
        {"gameover", 1.7f,
         [] {
             std::vector<Note> n;
             AddMelody(n, {{67, 1}, {66, 1}, {65, 1}, {64, 3}}, 0.26f, 0.4f, Wave::Triangle, 0.25f);
             // Starts at 0.78, which is three steps of 0.26, together with the melody's last note.
             // It slides down an octave and ends at 1.68, just inside the length of 1.7.
             n.push_back({0.78f, 0.9f, MidiHz(52), MidiHz(40), 0.25f, Wave::Square, 0.01f, 0.6f});
             return n;
         }},
        {"warning", 0.5f,
         [] {
             return std::vector<Note>{{0.0f, 0.14f, 880.0f, 880.0f, 0.35f, Wave::Square, 0.003f, 0.03f},
                                      {0.26f, 0.14f, 880.0f, 880.0f, 0.35f, Wave::Square, 0.003f, 0.03f}};
         }},
        {"bomb", 0.9f,
         [] {
             // A long burst of noise over a tone that drops two octaves, from 140 to 35 hertz.
             return std::vector<Note>{{0.0f, 0.85f, 0.0f, 0.0f, 0.55f, Wave::Noise, 0.002f, 0.7f},
                                      {0.0f, 0.7f, 140.0f, 35.0f, 0.6f, Wave::Sine, 0.002f, 0.5f}};
         }},
        {"rebound", 0.06f, [] { return std::vector<Note>{{0.0f, 0.05f, 2200.0f, 1800.0f, 0.18f, Wave::Triangle, 0.001f, 0.04f}}; }},
        {"stick", 0.12f,
         [] {
             return std::vector<Note>{{0.0f, 0.1f, 320.0f, 180.0f, 0.4f, Wave::Sine, 0.001f, 0.08f},
                                      {0.0f, 0.03f, 0.0f, 0.0f, 0.12f, Wave::Noise, 0.001f, 0.02f}};
         }},
        {"fall", 0.45f, [] { return std::vector<Note>{{0.0f, 0.42f, 1200.0f, 300.0f, 0.22f, Wave::Sine, 0.01f, 0.2f}}; }},
        {"catch", 0.12f, [] { return std::vector<Note>{{0.0f, 0.1f, MidiHz(67), MidiHz(67), 0.25f, Wave::Triangle, 0.002f, 0.07f}}; }},
        // A bucket of the ball's own colour answers higher and twice.
        {"catch_own", 0.2f,
         [] {
             // The second note starts at 0.08, exactly when the first ends. The first is an octave
             // above the one in "catch".
             return std::vector<Note>{{0.0f, 0.08f, MidiHz(79), MidiHz(79), 0.28f, Wave::Triangle, 0.002f, 0.05f},
                                      {0.08f, 0.1f, MidiHz(84), MidiHz(84), 0.28f, Wave::Triangle, 0.002f, 0.07f}};
         }},
        {"push_down", 0.5f,
         [] {
             return std::vector<Note>{{0.0f, 0.45f, 90.0f, 55.0f, 0.5f, Wave::Triangle, 0.01f, 0.3f},
                                      {0.0f, 0.3f, 0.0f, 0.0f, 0.12f, Wave::Noise, 0.01f, 0.25f}};
         }},
        {"pause", 0.3f,
         [] {
             std::vector<Note> n;
             // The same two notes as "resume" in the opposite order: falling here, rising there.
             // Change them together to keep the pair recognisable.
             AddMelody(n, {{72, 1}, {67, 1}}, 0.12f, 0.3f, Wave::Sine, 0.08f);
             return n;
         }},
        {"resume", 0.3f,
         [] {
             std::vector<Note> n;
             AddMelody(n, {{67, 1}, {72, 1}}, 0.12f, 0.3f, Wave::Sine, 0.08f);
             return n;
         }},
        {"empty", 0.25f,
         [] {
             return std::vector<Note>{{0.0f, 0.09f, 150.0f, 140.0f, 0.3f, Wave::Square, 0.002f, 0.03f},
                                      {0.12f, 0.09f, 150.0f, 140.0f, 0.3f, Wave::Square, 0.002f, 0.03f}};
         }},
        {"star", 0.5f,
         [] {
             // Two notes seven semitones apart sound together, the upper at half the strength of
             // the lower.
             return std::vector<Note>{{0.0f, 0.4f, MidiHz(88), MidiHz(88), 0.3f, Wave::Sine, 0.002f, 0.35f},
                                      {0.0f, 0.4f, MidiHz(95), MidiHz(95), 0.15f, Wave::Sine, 0.002f, 0.35f}};
         }},
        {"freeze", 0.6f,
         [] {
             std::vector<Note> n;
             AddMelody(n, {{96, 1}, {91, 1}, {100, 1}, {93, 1}}, 0.07f, 0.18f, Wave::Sine, 0.3f);
             n.push_back({0.0f, 0.5f, 0.0f, 0.0f, 0.06f, Wave::Noise, 0.05f, 0.4f});
             return n;
         }},
        {"combo", 0.6f,
         [] {
             std::vector<Note> n;
             AddMelody(n, {{76, 1}, {79, 1}, {84, 1}, {88, 3}}, 0.07f, 0.3f, Wave::Square, 0.15f);
             return n;
         }},
        // Eight bars at 100 beats a minute: a slow, light tune for the menus.
        {"theme_menu", 8 * 4 * 0.6f,
         [] {
             std::vector<Note> n;
             constexpr float beat = 0.6f;
             // The beats of the tune add up to 32, as do those of the bass, which matches 8 * 4 in
             // the length. An edit must keep both sums, or the parts drift apart at the loop.
             AddMelody(n, {{76, 1}, {79, 1}, {81, 2}, {79, 1}, {76, 1}, {74, 2}, {72, 1}, {74, 1}, {76, 1}, {79, 1},
                        {76, 4}, {76, 1}, {79, 1}, {81, 2}, {84, 1}, {81, 1}, {79, 2}, {76, 1}, {74, 1}, {72, 1},
                        {74, 1}, {72, 4}},
                    beat, 0.18f, Wave::Triangle, 0.2f);
             AddMelody(n, {{48, 4}, {53, 4}, {55, 4}, {48, 4}, {48, 4}, {53, 4}, {55, 4}, {48, 4}}, beat, 0.16f,
                    Wave::Sine, 0.3f);
             return n;
         }},
        // Eight bars at 140 beats a minute: a brisk tune under play.
        {"theme_game", 8 * 4 * (60.0f / 140.0f),
         [] {
             std::vector<Note> n;
             // Must agree with the beat in the recipe's length above, or the bass no longer fills
             // the loop exactly.
             constexpr float beat = 60.0f / 140.0f;
             AddMelody(n, {{72, 0.5f}, {74, 0.5f}, {76, 1}, {79, 1}, {76, 1}, {77, 0.5f}, {76, 0.5f}, {74, 1}, {72, 1},
                        {74, 1}, {67, 1}, {69, 0.5f}, {71, 0.5f}, {72, 1}, {74, 1}, {76, 1}, {79, 1}, {81, 1}, {79, 1},
                        {77, 0.5f}, {76, 0.5f}, {74, 1}, {76, 1}, {72, 2}, {0, 2}},
                    beat, 0.13f, Wave::Square, 0.08f);
             for (int bar = 0; bar < 8; ++bar) {
                 static constexpr int roots[] = {48, 53, 55, 48, 45, 53, 55, 48};
                 for (int b = 0; b < 4; ++b) {
                     float t = (bar * 4 + b) * beat;
                     // Alternates the bar's root with the note seven semitones higher: the first
                     // bar plays 48, 55, 48, 55.
                     int note = roots[bar] + (b % 2 ? 7 : 0);
                     // Each note lasts 0.8 of a beat, which leaves a short gap before the next.
                     // The last starts on beat 31 and ends at 31.8, before the loop point at 32.
                     n.push_back({t, beat * 0.8f, MidiHz(note), MidiHz(note), 0.17f, Wave::Triangle, 0.005f, 0.1f});
                 }
             }
             return n;
         }},
    };
    return all;
}

const Recipe* find(std::string_view clip) {
    // A plain scan for an exact match. If two recipes shared a name, the first would win and the
    // second could not be reached.
    for (const Recipe& r : recipes())
        if (r.name == clip) return &r;
    return nullptr;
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
    // Builds and mixes the notes anew on every call, so a caller that plays a clip often should
    // keep the result.
    return MixNotes(r->notes(), r->length, SampleRate);
}
