#pragma once
#include "rules/SceneNames.h"

// Levels first to last, both included, numbered from 1.
struct LevelRange {
    int first = 1;
    int last = GameSceneNames::LevelCount;
    bool operator==(const LevelRange&) const = default;
};
