#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "content/GameContent.h"
#include "content/SynthClips.h"

namespace {

// FNV-1a over the clip as the mixer plays it: each sample as a 16-bit little-endian integer.
std::uint64_t PcmHash(const std::vector<float>& samples) {
    std::uint64_t hash = 14695981039346656037ull;
    for (float s : samples) {
        auto pcm = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f)));
        for (std::uint8_t byte : {static_cast<std::uint8_t>(pcm & 0xFF), static_cast<std::uint8_t>(pcm >> 8)})
            hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

}  // namespace

TEST(GameClips, EveryCueAndThemeIsSynthesisedAtItsLength) {
    auto clips = GameClips();
    for (const char* name : {"click", "success", "shoot", "win", "gameover", "warning", "bomb", "theme_menu", "theme_game"}) {
        const ClipBook::Clip* clip = clips->find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->seconds, 0.0f) << name;
        EXPECT_EQ(clip->samples().size(), static_cast<std::size_t>(clip->seconds * SynthClips::SampleRate)) << name;
    }
    EXPECT_GE(clips->length("theme_menu"), 4.0f);
    EXPECT_GE(clips->length("theme_game"), 4.0f);
    EXPECT_EQ(clips->length("nope"), 0.0f);
}

// The game's sounds are part of how it feels: a change to the synthesis that alters what a
// player hears shows here, clip by clip. Update a hash only for a sound changed on purpose.
TEST(GameClips, EveryClipSoundsAsItAlwaysHas) {
    struct Expected {
        const char* name;
        std::uint64_t hash;
    };
    const Expected table[] = {
        {"click", 1156094626548026083ull},       {"success", 12347650081216369647ull},
        {"shoot", 10969704429410564711ull},      {"win", 16235229058976571350ull},
        {"gameover", 17385196631061611966ull},   {"warning", 3728375212545575261ull},
        {"bomb", 12562645379037215747ull},       {"theme_menu", 16168958688183052660ull},
        {"theme_game", 13599614116770975234ull},
        {"rebound", 16163830517984669427ull},
        {"stick", 8364004854176708242ull},
        {"fall", 9230763247765797044ull},
        {"catch", 6759194026412182847ull},
        {"catch_own", 17579919316741431386ull},
        {"push_down", 4355199757664381026ull},
        {"pause", 7519683740582607641ull},
        {"resume", 1489334088753238921ull},
        {"empty", 12698411617455097233ull},
        {"star", 17145818759504276204ull},
        {"freeze", 15497601309091206806ull},
        {"combo", 89188596697709915ull},
    };
    auto clips = GameClips();
    EXPECT_EQ(clips->names().size(), std::size(table));
    for (const Expected& expected : table) {
        const ClipBook::Clip* clip = clips->find(expected.name);
        ASSERT_NE(clip, nullptr) << expected.name;
        EXPECT_EQ(PcmHash(clip->samples()), expected.hash) << expected.name;
    }
}
