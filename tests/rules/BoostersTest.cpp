#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "rules/Boosters.h"

// The rows stand in the order of their kinds, and an armed ball's colour names its kind
// back: the ball, the built-in player and the traces all find a booster by it.
TEST(BoosterKinds, EachRowIsFoundByItsKindAndByItsColourAndNamesItsOwnObjects) {
    std::set<std::string_view> names;
    for (const BoosterKind& booster : BoosterKinds) {
        EXPECT_EQ(&KindOf(booster.kind), &booster);
        EXPECT_EQ(BoosterOfColor(booster.color), &booster) << booster.name;
        EXPECT_GT(booster.reach, 0.0f) << booster.name;
        for (std::string_view name : {booster.name, booster.button, booster.countText, booster.refillAdvert,
                                      booster.refillButton, booster.noneLeft})
            EXPECT_TRUE(names.insert(name).second) << "\"" << name << "\" is used twice";
    }
    EXPECT_EQ(BoosterOfColor(Common::BallColors::Red), nullptr);
    EXPECT_EQ(BoosterOfColor(Common::BallColors::None), nullptr);
}
