#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// What the game lets the player hear, and the clip (SynthClips) each one plays. The sound
// switch mutes every cue; the themes are the music switch's.
enum class SoundCue {
    MenuPress,
    LevelStart,
    Shot,
    Rebound,
    Stick,
    Pop,
    Combo,
    Fall,
    BucketCatch,
    BucketCatchOwn,
    PushDown,
    Warning,
    Pause,
    Resume,
    BoosterEmpty,
    Bomb,
    Freeze,
    Star,
    Win,
    GameOver,
};

namespace SoundCues {

struct Entry {
    SoundCue cue;
    std::string_view clip;
};

// In the order of the enumeration, one entry for each cue.
inline constexpr std::array<Entry, 20> Table{{
    {SoundCue::MenuPress, "click"},
    {SoundCue::LevelStart, "click"},
    {SoundCue::Shot, "shoot"},
    {SoundCue::Rebound, "rebound"},
    {SoundCue::Stick, "stick"},
    {SoundCue::Pop, "success"},
    {SoundCue::Combo, "combo"},
    {SoundCue::Fall, "fall"},
    {SoundCue::BucketCatch, "catch"},
    {SoundCue::BucketCatchOwn, "catch_own"},
    {SoundCue::PushDown, "push_down"},
    {SoundCue::Warning, "warning"},
    {SoundCue::Pause, "pause"},
    {SoundCue::Resume, "resume"},
    {SoundCue::BoosterEmpty, "empty"},
    {SoundCue::Bomb, "bomb"},
    {SoundCue::Freeze, "freeze"},
    {SoundCue::Star, "star"},
    {SoundCue::Win, "win"},
    {SoundCue::GameOver, "gameover"},
}};

constexpr bool InCueOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (static_cast<std::size_t>(Table[i].cue) != i) return false;
    return true;
}
static_assert(InCueOrder(), "SoundCues::Table must list the cues in the enumeration's order");

constexpr std::string_view ClipOf(SoundCue cue) { return Table[static_cast<std::size_t>(cue)].clip; }

}  // namespace SoundCues
