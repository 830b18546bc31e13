#pragma once
#include "level/GameManager.h"
#include "rules/Boosters.h"

// The game's state that outlives a scene is the booster counts, held for the whole run.
// Every fixture that plays a level holds one of these as its first member, so each test
// starts with no boosters and leaves none behind, whatever it set or how it failed.
struct FreshGameState {
    FreshGameState() { Clear(); }
    ~FreshGameState() { Clear(); }
    FreshGameState(const FreshGameState&) = delete;
    FreshGameState& operator=(const FreshGameState&) = delete;

    static void Clear() {
        for (const BoosterKind& booster : BoosterKinds) GameManager::BoosterCount(booster.kind) = 0;
    }
};
