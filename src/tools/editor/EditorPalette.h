#pragma once
#include <array>
#include <optional>

#include "platform/base/Key.h"
#include "rules/BoardLayout.h"

// What the editor paints with: one entry per cell a layout can hold, in the palette's
// order, with the key that picks it ("?" is the key "/" with or without shift).
namespace EditorPalette {

struct Entry {
    char symbol;  // as the layout file writes it
    BoardLayout::Cell cell;
    Key key;
};

using Kind = BoardLayout::Cell::Kind;
inline constexpr std::array<Entry, 15> Entries{{
    {'1', {Kind::Colour, 1}, Key::Num1},   {'2', {Kind::Colour, 2}, Key::Num2},   {'3', {Kind::Colour, 3}, Key::Num3},
    {'4', {Kind::Colour, 4}, Key::Num4},   {'5', {Kind::Colour, 5}, Key::Num5},   {'6', {Kind::Colour, 6}, Key::Num6},
    {'P', {Kind::Panda, 0}, Key::P},       {'?', {Kind::Random, 0}, Key::Slash},  {'a', {Kind::Variable, 0}, Key::A},
    {'b', {Kind::Variable, 1}, Key::B},    {'c', {Kind::Variable, 2}, Key::C},    {'d', {Kind::Variable, 3}, Key::D},
    {'e', {Kind::Variable, 4}, Key::E},    {'f', {Kind::Variable, 5}, Key::F},    {'.', {}, Key::Period},
}};
// The entry that erases.
inline constexpr std::size_t Eraser = Entries.size() - 1;

}  // namespace EditorPalette
