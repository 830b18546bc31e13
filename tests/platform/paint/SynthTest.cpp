/*
 * Checks the sound synthesis without playing anything: pitches from note numbers, melodies laid
 * out as timed notes, and notes mixed into a buffer of float samples. The mixing tests look at
 * sample positions, which are seconds times Rate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/paint/Synth.h"

namespace {

// Samples per second, so 0.1 s is 800 samples.
constexpr int Rate = 8000;

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace

TEST(MidiHz, NamesPitchesFromConcertA) {
    struct Case {
        int note;
        float hz;
    };
    // Twelve notes make an octave, which doubles the pitch: 60 is nine below 69, and 440 *
    // 2^(-9/12) is 261.626.
    for (Case c : {Case{69, 440.0f}, Case{81, 880.0f}, Case{57, 220.0f}, Case{60, 261.626f}})
        EXPECT_NEAR(MidiHz(c.note), c.hz, 0.01f) << c.note;
}

TEST(AddMelody, PlaysNotesInTurnAndRestsTakeTheirTime) {
    std::vector<Note> notes;
    // A beat lasts 0.5 s here and note number 0 is a rest. Note 64 lasts half a beat, 0.25 s, of
    // which 0.92 sounds.
    AddMelody(notes, {{60, 1}, {0, 2}, {64, 0.5f}}, 0.5f, 0.3f, Wave::Triangle, 0.2f);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FLOAT_EQ(notes[0].start, 0.0f);
    EXPECT_FLOAT_EQ(notes[0].length, 0.5f * 0.92f);
    EXPECT_FLOAT_EQ(notes[1].start, 1.5f);  // one beat of note and two of rest before it
    EXPECT_FLOAT_EQ(notes[1].length, 0.25f * 0.92f);
    EXPECT_FLOAT_EQ(notes[1].fromHz, MidiHz(64));
    EXPECT_FLOAT_EQ(notes[1].toHz, MidiHz(64));
    EXPECT_EQ(notes[1].wave, Wave::Triangle);
    EXPECT_FLOAT_EQ(notes[1].release, 0.2f);
}

TEST(MixNotes, ShapesEachNoteByItsEnvelopeAndVolume) {
    // Square at full volume: it reaches its volume between the attack and the release and
    // starts and ends silent, so a note never clicks.
    Note square{0.1f, 0.5f, 200.0f, 200.0f, 0.4f, Wave::Square, 0.01f, 0.1f};
    std::vector<float> out = MixNotes({square}, 1.0f, Rate);
    ASSERT_EQ(out.size(), static_cast<std::size_t>(Rate));
    EXPECT_EQ(out[static_cast<std::size_t>(0.1f * Rate)], 0.0f);
    EXPECT_NEAR(Peak(out), 0.4f, 1e-5f);
    // The note ends at 0.1 + 0.5 = 0.6 s, so sample 4799 is its last and the release must have
    // brought it almost to zero.
    EXPECT_NEAR(out[static_cast<std::size_t>(0.6f * Rate) - 1], 0.0f, 0.01f);
    EXPECT_TRUE(std::all_of(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(0.1f * Rate),
                            [](float s) { return s == 0.0f; }));
    EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(0.6f * Rate), out.end(),
                            [](float s) { return s == 0.0f; }));
}

TEST(MixNotes, SineCrossesZeroTwiceACycle) {
    Note sine{0.0f, 1.0f, 100.0f, 100.0f, 1.0f, Wave::Sine, 0.001f, 0.001f};
    std::vector<float> out = MixNotes({sine}, 1.0f, Rate);
    int crossings = 0;
    // Counts sign changes between neighbours: 100 cycles in one second make 200, give or take
    // those at the two ends.
    for (std::size_t i = 1; i < out.size(); ++i) crossings += (out[i - 1] < 0.0f) != (out[i] < 0.0f);
    EXPECT_NEAR(crossings, 200, 2);
}

TEST(MixNotes, ClampsTheMixAndCutsNotesAtTheEnd) {
    Note loud{0.0f, 0.5f, 50.0f, 50.0f, 0.8f, Wave::Square, 0.001f, 0.001f};
    std::vector<float> mixed = MixNotes({loud, loud}, 0.5f, Rate);
    // The two notes add up to 1.6 and are held at 1.
    EXPECT_FLOAT_EQ(Peak(mixed), 1.0f);

    // A note running past the clip, and one starting after it, leave its length alone.
    Note late{0.4f, 2.0f, 50.0f, 50.0f, 0.5f, Wave::Square, 0.001f, 0.001f};
    Note after{0.6f, 0.1f, 50.0f, 50.0f, 0.5f, Wave::Square, 0.001f, 0.001f};
    std::vector<float> cut = MixNotes({late, after}, 0.5f, Rate);
    ASSERT_EQ(cut.size(), static_cast<std::size_t>(0.5f * Rate));
    // The last sample is still at full volume: the clip's end cuts the note and doesn't fade it.
    EXPECT_NEAR(std::abs(cut.back()), 0.5f, 1e-5f);
}

TEST(MixNotes, NoiseRepeatsForTheSameStartOnly) {
    Note noise{0.0f, 0.2f, 0.0f, 0.0f, 0.5f, Wave::Noise, 0.001f, 0.001f};
    Note later = noise;
    later.start = 0.1f;
    std::vector<float> once = MixNotes({noise}, 0.2f, Rate);
    EXPECT_EQ(once, MixNotes({noise}, 0.2f, Rate));
    // Rules out silence, which would also compare equal to itself.
    EXPECT_GT(Peak(once), 0.25f);
    std::vector<float> shifted = MixNotes({later}, 0.4f, Rate);
    auto offset = static_cast<std::ptrdiff_t>(0.1f * Rate);
    // The attack takes 8 samples, so from sample 100 on both notes are at full volume and a
    // difference can only come from the noise.
    EXPECT_FALSE(std::equal(once.begin() + 100, once.begin() + 200, shifted.begin() + offset + 100));
}
