/*
 * Translates keys and stick axes to their text names and back, and checks stored key numbers. One
 * table serves both directions: a key indexes it directly, while a name is searched for among
 * either the keyboard keys or the gamepad buttons.
 */
#include "platform/base/Key.h"

#include <algorithm>
#include <array>

namespace {
struct Named {
    Key key;
    std::string_view name;
};

// In the enumeration's order, so a key's entry is found by its value.
constexpr std::array<Named, KeyCount> Names{{
    {Key::Escape, "escape"}, {Key::Left, "left"}, {Key::Right, "right"}, {Key::Up, "up"}, {Key::Down, "down"},
    {Key::F11, "f11"}, {Key::Space, "space"}, {Key::Enter, "enter"}, {Key::Tab, "tab"},
    {Key::Backspace, "backspace"}, {Key::LeftShift, "shift"}, {Key::RightShift, "rshift"},
    {Key::A, "a"}, {Key::B, "b"}, {Key::C, "c"}, {Key::D, "d"}, {Key::E, "e"}, {Key::F, "f"}, {Key::G, "g"},
    {Key::H, "h"}, {Key::I, "i"}, {Key::J, "j"}, {Key::K, "k"}, {Key::L, "l"}, {Key::M, "m"}, {Key::N, "n"},
    {Key::O, "o"}, {Key::P, "p"}, {Key::Q, "q"}, {Key::R, "r"}, {Key::S, "s"}, {Key::T, "t"}, {Key::U, "u"},
    {Key::V, "v"}, {Key::W, "w"}, {Key::X, "x"}, {Key::Y, "y"}, {Key::Z, "z"},
    {Key::Num0, "0"}, {Key::Num1, "1"}, {Key::Num2, "2"}, {Key::Num3, "3"}, {Key::Num4, "4"},
    {Key::Num5, "5"}, {Key::Num6, "6"}, {Key::Num7, "7"}, {Key::Num8, "8"}, {Key::Num9, "9"},
    {Key::PadA, "a"}, {Key::PadB, "b"}, {Key::PadX, "x"}, {Key::PadY, "y"}, {Key::PadStart, "start"},
    {Key::PadBack, "back"}, {Key::PadUp, "up"}, {Key::PadDown, "down"}, {Key::PadLeft, "left"},
    {Key::PadRight, "right"}, {Key::PadLeftShoulder, "lb"}, {Key::PadRightShoulder, "rb"},
    {Key::LeftCtrl, "ctrl"}, {Key::RightCtrl, "rctrl"}, {Key::F5, "f5"}, {Key::F6, "f6"}, {Key::Period, "."},
    {Key::Slash, "/"}, {Key::MouseRight, "mouseright"},
}};

// In PadAxis order, as both axis lookups convert between index and value.
constexpr std::array<std::string_view, PadAxisCount> AxisNames{"leftx", "lefty"};

// Names are unique only within one kind, so `pad` picks the side: "up" gives Key::Up when false
// and Key::PadUp when true. The match is exact, including case.
std::optional<Key> find(std::string_view name, bool pad) {
    auto it = std::find_if(Names.begin(), Names.end(),
                           [&](const Named& n) { return n.name == name && IsPadButton(n.key) == pad; });
    if (it == Names.end()) return std::nullopt;
    return it->key;
}
}  // namespace

// There is no range check: a number from outside must pass through KeyFromValue first.
std::string_view KeyName(Key key) { return Names[static_cast<std::size_t>(key)].name; }

// Relies on the gamepad buttons standing together in the enumeration; one added after
// PadRightShoulder's block would count as a keyboard key here and in find().
bool IsPadButton(Key key) { return key >= Key::PadA && key <= Key::PadRightShoulder; }

std::optional<Key> KeyNamed(std::string_view name) { return find(name, false); }

std::optional<Key> PadButtonNamed(std::string_view name) { return find(name, true); }

std::string_view PadAxisName(PadAxis axis) { return AxisNames[static_cast<std::size_t>(axis)]; }

std::optional<PadAxis> PadAxisNamed(std::string_view name) {
    for (std::size_t i = 0; i < AxisNames.size(); ++i)
        if (AxisNames[i] == name) return static_cast<PadAxis>(i);
    return std::nullopt;
}

std::optional<Key> KeyFromValue(int value) {
    // Checked before the cast, since KeyName indexes the table with the result: 66 is MouseRight,
    // while 67 and -1 give nothing.
    if (value < 0 || value >= KeyCount) return std::nullopt;
    return static_cast<Key>(value);
}
