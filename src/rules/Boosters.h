#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/base/Message.h"
#include "rules/Common.h"

// A booster turns the next shot into a ball that knocks down every ball of the board
// within its reach of where it touches. Each kind is one row here; what a kind does on
// top of the knock-down (the freeze whitens, the bomb blasts) is its effect in the ball.
enum class Booster { Bomb, Freeze };

struct BoosterKind {
    Booster kind;
    std::string_view name;         // in traces ("shot", "knock_down")
    Common::BallColors color;      // the colour the armed ball takes
    float reach;                   // screen pixels round where the shot touches
    std::string_view keyAction;    // the id of its action in the key bindings
    std::string_view noneLeft;     // the note for a press with none of it left (a literal, for tr())
    // The scene's objects for it: the HUD's button and count, the refill advert and the
    // advert's "+" button.
    std::string_view button;
    std::string_view countText;
    std::string_view refillAdvert;
    std::string_view refillButton;
};

inline constexpr std::array<BoosterKind, 2> BoosterKinds{{
    {Booster::Bomb, "bomb", Common::BallColors::Black, 100.0f, "Bomb", N_("No bombs left"), "BombButton", "BombText",
     "RewardedAds", "BombAdButton"},
    {Booster::Freeze, "freeze", Common::BallColors::White, 100.0f, "Freeze", N_("No freezes left"), "FreezeButton",
     "FreezeText", "RewardedAdsFreeze", "FreezeAdButton"},
}};

inline constexpr std::size_t BoosterCount = BoosterKinds.size();

constexpr std::size_t IndexOf(Booster kind) { return static_cast<std::size_t>(kind); }
constexpr const BoosterKind& KindOf(Booster kind) { return BoosterKinds[IndexOf(kind)]; }

// The booster whose armed ball has this colour; null for a plain colour.
constexpr const BoosterKind* BoosterOfColor(Common::BallColors color) {
    for (const BoosterKind& row : BoosterKinds)
        if (row.color == color) return &row;
    return nullptr;
}
