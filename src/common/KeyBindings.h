#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "platform/base/Key.h"
#include "rules/Boosters.h"

class Input;
class Settings;

// What the keys and gamepad buttons do in a level. Each action has two keyboard keys,
// which the player can change (kept in the settings store), and one gamepad button.
class KeyBindings {
public:
    enum class Action { TurnLeft, TurnRight, Fine, Fire, Bomb, Freeze, Pause };
    static constexpr int ActionCount = 7;
    static constexpr int Slots = 2;

    struct Row {
        Action action;
        std::string_view id;     // part of its settings key
        const char* label;       // as the options screen shows it, in English (see tr())
        std::array<Key, Slots> keys;
        Key pad;
    };
    // The actions in the order the options screen lists them, with their default keys.
    static const std::array<Row, ActionCount>& Defaults();
    // The action that uses a booster of the kind: the row whose id is its key action.
    static Action ActionOf(const BoosterKind& booster);

    // The stored keys over the defaults; a stored value that is no key leaves the default.
    static KeyBindings Load(const Settings& settings);
    // Keeps `key` as the action's key in `slot`. Where the key was bound before, that slot
    // is left empty, so one key never does two things.
    static void Store(Settings& settings, Action action, int slot, Key key);
    // Keeps every action's default keys again.
    static void StoreDefaults(Settings& settings);

    // Empty for a slot the player has emptied.
    std::optional<Key> key(Action action, int slot) const { return keys_[index(action)][slot]; }
    bool held(const Input& input, Action action) const;
    bool wentDown(const Input& input, Action action) const;
    // How hard the gun is asked to turn, -1 (left) to 1 (right): the turn keys, or else
    // the left stick.
    float turn(const Input& input) const;

private:
    static constexpr std::size_t index(Action a) { return static_cast<std::size_t>(a); }
    std::array<std::array<std::optional<Key>, Slots>, ActionCount> keys_{};
};
