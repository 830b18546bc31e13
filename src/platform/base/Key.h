#pragma once
#include <optional>
#include <string_view>

// The keys and gamepad buttons the game can read. Escape is also the back key of a
// phone; the gamepad's buttons are keys of their own (PadA ...), named as SDL's game
// controller names them. The values are kept in the settings store (key bindings), so
// new keys go at the end.
enum class Key {
    Escape, Left, Right, Up, Down, F11,
    Space, Enter, Tab, Backspace, LeftShift, RightShift,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    PadA, PadB, PadX, PadY, PadStart, PadBack, PadUp, PadDown, PadLeft, PadRight, PadLeftShoulder, PadRightShoulder,
    // The mouse's right button counts as a key: what it does happens where the pointer is.
    LeftCtrl, RightCtrl, F5, F6, Period, Slash, MouseRight,
};
inline constexpr int KeyCount = static_cast<int>(Key::MouseRight) + 1;

// The gamepad's analogue axes, from -1 to 1 (x right, y down as SDL reports them).
enum class PadAxis { LeftX, LeftY };
inline constexpr int PadAxisCount = 2;

// Names as scripted input and recordings write them: "escape", "space", "a", "1" for
// keyboard keys; "a", "start", "up" ... for gamepad buttons ("FRAME pad NAME").
std::string_view KeyName(Key key);
bool IsPadButton(Key key);
std::optional<Key> KeyNamed(std::string_view name);     // keyboard keys only
std::optional<Key> PadButtonNamed(std::string_view name);  // gamepad buttons only
std::string_view PadAxisName(PadAxis axis);
std::optional<PadAxis> PadAxisNamed(std::string_view name);
// A key from a stored value, or nothing for a value no key has.
std::optional<Key> KeyFromValue(int value);
