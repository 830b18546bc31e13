#pragma once

// The keys the game reads: escape (the back key on a phone) and the arrows.
enum class Key { Escape, Left, Right, Up, Down, F11 };
inline constexpr int KeyCount = 6;
