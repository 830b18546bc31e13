#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

// Sound made from notes: each note is one oscillator (sine, square, triangle or noise)
// sliding from one pitch to another under an attack and a release, and a clip is its notes
// mixed into mono samples. Notes are written in seconds, so one recipe serves any rate.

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
float MidiHz(int note);

// Appends a line of notes played one after another from time 0: each entry is a MIDI
// number (0 for a rest) and its length in beats; a note sounds for 92 % of its length.
void AddMelody(std::vector<Note>& out, std::initializer_list<std::pair<int, float>> line, float beat, float volume,
               Wave wave, float release);

// The notes mixed into `seconds` of mono samples at `sampleRate`, clamped to -1..1. A note
// running past the end is cut there. Noise is the same for the same note at the same start.
std::vector<float> MixNotes(const std::vector<Note>& notes, float seconds, int sampleRate);
