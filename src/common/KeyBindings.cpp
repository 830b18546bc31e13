/*
 * Builds on one table, Rows, which gives each action its settings id, default keys and gamepad
 * button. Load takes a snapshot of the stored keys, and held, wentDown and turn ask only that
 * snapshot, so after Store or StoreDefaults a caller must Load again to see the change. The
 * gamepad button is read straight from Rows and is never stored.
 */
#include "common/KeyBindings.h"

#include <stdexcept>
#include <string>

#include "platform/base/Input.h"
#include "platform/base/Message.h"
#include "platform/engine/Settings.h"
#include "rules/OptionKeys.h"

namespace {
using A = KeyBindings::Action;

// Keep the rows in the order of the Action enum, since lookups index them by the action's value.
// Changing an id changes its settings key, so keys stored under the old one are no longer found.
const std::array<KeyBindings::Row, KeyBindings::ActionCount> Rows{{
    {A::TurnLeft, "TurnLeft", N_("Turn left"), {Key::Left, Key::A}, Key::PadLeft},
    {A::TurnRight, "TurnRight", N_("Turn right"), {Key::Right, Key::D}, Key::PadRight},
    {A::Fine, "Fine", N_("Fine turn"), {Key::LeftShift, Key::RightShift}, Key::PadLeftShoulder},
    {A::Fire, "Fire", N_("Fire"), {Key::Space, Key::Enter}, Key::PadA},
    {A::Bomb, "Bomb", N_("Bomb"), {Key::B, Key::Num1}, Key::PadX},
    {A::Freeze, "Freeze", N_("Freeze"), {Key::F, Key::Num2}, Key::PadY},
    {A::Pause, "Pause", N_("Pause"), {Key::P, Key::Tab}, Key::PadStart},
}};

// Stored for a slot the player emptied; no key has a negative value.
constexpr int NoKey = -2;
// Passed as the fallback for a missing setting, and distinct from NoKey so that an untouched slot
// gets its default.
constexpr int NotStored = -1;

std::string storeKey(A action, int slot) {
    return OptionKeys::KeyBinding(Rows[static_cast<std::size_t>(action)].id, slot);
}
}  // namespace

const std::array<KeyBindings::Row, KeyBindings::ActionCount>& KeyBindings::Defaults() { return Rows; }

KeyBindings::Action KeyBindings::ActionOf(const BoosterKind& booster) {
    for (const Row& row : Rows)
        if (row.id == booster.keyAction) return row.action;
    throw std::logic_error("no key action \"" + std::string(booster.keyAction) + "\" for the " +
                           std::string(booster.name) + " booster");
}

KeyBindings KeyBindings::Load(const Settings& settings) {
    KeyBindings bindings;
    for (const Row& row : Rows)
        for (int slot = 0; slot < Slots; ++slot) {
            int stored = settings.getInt(storeKey(row.action, slot), NotStored);
            std::optional<Key> key = KeyFromValue(stored);
            // For Fire's first slot, a stored key value gives that key, -2 leaves the slot empty,
            // and -1 or another unknown value gives Space.
            bindings.keys_[index(row.action)][slot] = key ? key : stored == NoKey ? std::nullopt : std::optional(row.keys[slot]);
        }
    return bindings;
}

void KeyBindings::Store(Settings& settings, Action action, int slot, Key key) {
    // Goes through Load so that keys bound only by default are found too: giving B to Fire empties
    // Bomb's first slot even if nothing was stored for it.
    KeyBindings now = Load(settings);
    for (const Row& row : Rows)
        for (int s = 0; s < Slots; ++s)
            if (now.key(row.action, s) == key && (row.action != action || s != slot))
                settings.setInt(storeKey(row.action, s), NoKey);
    settings.setInt(storeKey(action, slot), static_cast<int>(key));
}

void KeyBindings::StoreDefaults(Settings& settings) {
    for (const Row& row : Rows)
        for (int s = 0; s < Slots; ++s) settings.setInt(storeKey(row.action, s), static_cast<int>(row.keys[static_cast<std::size_t>(s)]));
}

bool KeyBindings::held(const Input& input, Action action) const {
    for (const std::optional<Key>& k : keys_[index(action)])
        if (k && input.keyHeld(*k)) return true;
    return input.keyHeld(Rows[index(action)].pad);
}

bool KeyBindings::wentDown(const Input& input, Action action) const {
    for (const std::optional<Key>& k : keys_[index(action)])
        if (k && input.keyWentDown(*k)) return true;
    return input.keyWentDown(Rows[index(action)].pad);
}

float KeyBindings::turn(const Input& input) const {
    // Left and right held together cancel to 0, and the stick then decides.
    float keys = (held(input, Action::TurnRight) ? 1.0f : 0.0f) - (held(input, Action::TurnLeft) ? 1.0f : 0.0f);
    return keys != 0.0f ? keys : input.axis(PadAxis::LeftX);
}
