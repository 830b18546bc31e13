/*
 * Checks how key bindings are kept in Settings and how boosters map to actions. Each Load builds a
 * new KeyBindings from the settings, so a rebind shows only in bindings loaded after Store.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Settings.h"
#include "common/KeyBindings.h"
#include "rules/OptionKeys.h"

TEST(KeyBindingsStore, ARebindTakesTheKeyFromWhereItWasAndSurvivesALoad) {
    Settings settings;
    using A = KeyBindings::Action;
    KeyBindings defaults = KeyBindings::Load(settings);
    EXPECT_EQ(defaults.key(A::Fire, 0), Key::Space);
    EXPECT_EQ(defaults.key(A::TurnLeft, 1), Key::A);

    KeyBindings::Store(settings, A::Fire, 1, Key::A);
    KeyBindings now = KeyBindings::Load(settings);
    EXPECT_EQ(now.key(A::Fire, 1), Key::A);
    EXPECT_EQ(now.key(A::Fire, 0), Key::Space);
    // Both slots of TurnLeft are read: the taken key leaves slot 1 empty, while slot 0 keeps Left.
    EXPECT_EQ(now.key(A::TurnLeft, 1), std::nullopt) << "A no longer turns the gun";
    EXPECT_EQ(now.key(A::TurnLeft, 0), Key::Left);

    // A stored value that is no key leaves the default.
    settings.setInt(OptionKeys::KeyBinding("Pause", 0), 9999);
    EXPECT_EQ(KeyBindings::Load(settings).key(A::Pause, 0), Key::P);
}

TEST(KeyBindingsBoosters, EveryBoosterKindHasAnActionOfItsOwnWithTheDefaultKeys) {
    using A = KeyBindings::Action;
    EXPECT_EQ(KeyBindings::ActionOf(KindOf(Booster::Bomb)), A::Bomb);
    EXPECT_EQ(KeyBindings::ActionOf(KindOf(Booster::Freeze)), A::Freeze);
    // A set drops duplicates, so two kinds sharing one action would leave it smaller than
    // BoosterCount.
    std::set<A> actions;
    for (const BoosterKind& booster : BoosterKinds) actions.insert(KeyBindings::ActionOf(booster));
    EXPECT_EQ(actions.size(), BoosterCount) << "two boosters share a key action";
}
