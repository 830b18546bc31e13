/*
 * Checks that getComponent and getComponents answer as dynamic_cast would, even when asked
 * repeatedly. Small component types set up the inheritance cases, and a headless engine owns the
 * objects. Expected answers by position rely on components() keeping the order of adding and on a
 * new object starting with none.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace {
struct Base : Behaviour {};
struct Derived : Base {};
struct Plain : Component {};
// Not a Component itself, so a lookup has to cross from the component to this side base.
struct Listener {
    virtual ~Listener() = default;
};
struct Heard : Component, Listener {};
// Each N is a distinct type, giving as many kinds as a test wants.
template <int N>
struct Numbered : Component {};

class ComponentLookup : public ::testing::Test {
protected:
    Engine engine{EngineOptions::Headless()};
};

// The answer per type is remembered; it must stay dynamic_cast's own: the first component
// that is a T, bases and side interfaces included, asked again and again.
TEST_F(ComponentLookup, FindsTheFirstComponentThatIsOfTheKindAskedEveryTime) {
    GameObject& o = engine.createObject("o");
    // Plain comes first and Derived before Base, so neither taking the first component nor
    // matching the exact type would pass for Base.
    o.addComponent<Plain>();
    auto& derived = o.addComponent<Derived>();
    auto& base = o.addComponent<Base>();
    GameObject& other = engine.createObject("other");
    auto& heard = other.addComponent<Heard>();
    // The first round asks afresh; later ones can be served from remembered answers, misses
    // included.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(o.getComponent<Base>(), &derived);
        EXPECT_EQ(o.getComponent<Derived>(), &derived);
        EXPECT_EQ(o.getComponent<Behaviour>(), &derived);
        EXPECT_EQ(o.getComponent<Component>(), o.components().front().get());
        EXPECT_EQ(o.getComponent<Listener>(), nullptr);
        EXPECT_EQ(o.getComponent<Heard>(), nullptr);
        EXPECT_EQ(o.getComponents<Base>(), (std::vector<Base*>{&derived, &base}));
        // The cast gives the address of the Listener part, which may differ from that of the
        // component.
        EXPECT_EQ(other.getComponent<Listener>(), static_cast<Listener*>(&heard));
        EXPECT_EQ(other.getComponent<Behaviour>(), nullptr);
    }
    EXPECT_EQ(o.behaviours().size(), 2u);
}

// More kinds than the remembered answers have room for: answers pushed out are asked anew.
template <int... N>
void AddAndCheckNumbered(GameObject& o, std::integer_sequence<int, N...>) {
    (o.addComponent<Numbered<N>>(), ...);
    std::vector<const Component*> found;
    for (int round = 0; round < 2; ++round) (found.push_back(o.getComponent<Numbered<N>>()), ...);
    // Both rounds lie end to end in found: with 80 kinds, entry 83 is kind 3 asked the second
    // time.
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i], o.components()[i % sizeof...(N)].get()) << "kind " << i % sizeof...(N);
    EXPECT_EQ(o.getComponent<Behaviour>(), nullptr);
}

TEST_F(ComponentLookup, ManyKindsOnOneObjectAreEachFoundInTheirPlace) {
    AddAndCheckNumbered(engine.createObject("many"), std::make_integer_sequence<int, 80>{});
}
}  // namespace
