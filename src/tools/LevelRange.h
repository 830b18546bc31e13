#pragma once

// Levels first to last, both included, numbered from 1.
struct LevelRange {
    int first = 1;
    int last = 100;
    bool operator==(const LevelRange&) const = default;
};
