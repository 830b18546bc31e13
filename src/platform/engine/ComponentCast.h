#pragma once
#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Component.h"

// dynamic_cast<T*> of a component, with the answer remembered per dynamic type: classes
// do not change while the program runs, so whether one Ball is a Behaviour says it for
// every Ball. A lookup is a type pointer read and a compare, where dynamic_cast walks the
// class tree comparing type names; a scene start asks thousands of these questions.
//
// Each thread keeps its own small table per T (no locks). A type falls on a slot and the
// one after it, which hold the last two types that fell there (a scene start asks about a
// few dozen types in turn, and one slot a type each would keep pushing them out); a type
// pushed out by others is simply asked again, so the answer is always dynamic_cast's own.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(component);  // an interface beside Component: no downcast
    } else {
        struct Slot {
            const std::type_info* type = nullptr;
            bool isA = false;
        };
        constexpr unsigned SlotBits = 5;
        thread_local std::array<Slot, std::size_t{1} << SlotBits> known{};
        const std::type_info* type = &typeid(*component);
        // A multiplicative hash: type_info objects lie side by side, a few bytes apart.
        auto hashed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
        const auto at = static_cast<std::size_t>(hashed >> (64 - SlotBits));
        Slot& slot = known[at];
        if (slot.type != type) {
            // The newest answer in the first slot, the one it pushed out in the second.
            Slot& second = known[(at + 1) % known.size()];
            const Slot answer = second.type == type ? second : Slot{type, dynamic_cast<T*>(component) != nullptr};
            second = slot;
            slot = answer;
        }
        return slot.isA ? static_cast<T*>(component) : nullptr;
    }
}
