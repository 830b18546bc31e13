/*
 * Runs a level with the colour-blind symbols switched on and off and reads the result from the
 * sprites themselves. The switch must reach balls and buckets already in the scene as well as
 * balls made later, and must store its state in the settings. A frozen ball keeps its own
 * snowflake whichever way the mode stands.
 */
#include <gtest/gtest.h>

#include "support/LevelFixture.h"
#include "content/ArtNames.h"
#include "platform/engine/Image.h"
#include "common/ColorSymbols.h"
#include "level/ColorSymbolsSwitch.h"
#include "level/BucketScoreBase.h"
#include "rules/OptionKeys.h"

TEST(ColourBlindSymbols, SwitchIsKeptAndDressesTheRunningLevelAtOnce) {
    LevelFixture level;
    level.frame();
    // Counts balls and buckets together, each when its overlay is not empty, so zero means no
    // symbol anywhere in the scene.
    auto overlays = [&] {
        int dressed = 0;
        for (Ball* ball : level.engine.findObjectsOfType<Ball>())
            if (ball->sprite && !ball->sprite->overlay.empty()) ++dressed;
        for (BucketScoreBase* bucket : level.engine.findObjectsOfType<BucketScoreBase>())
            if (!bucket->gameObject().getComponent<Image>()->overlay.empty()) ++dressed;
        return dressed;
    };
    ASSERT_EQ(overlays(), 0);
    Ball& red = level.place(0, 0, BallColors::Red);
    // Saved before the switch, because the mode replaces the sprite's colour with a tint; the last
    // check needs the old one.
    Color usual = red.sprite->color;

    ColorSymbolsSwitch::SetEnabled(level.engine, true);
    EXPECT_EQ(level.engine.settings().getInt(OptionKeys::ColorSymbols), 1);
    // A lower bound: the balls the level started with are counted too.
    EXPECT_GE(overlays(), 6 + 1);
    EXPECT_EQ(red.sprite->color, ColorSymbols::LookOf(BallColors::Red)->tint);
    EXPECT_EQ(red.sprite->overlay.name, ArtNames::SymbolTriangle);
    // A ball made while the mode is on comes dressed.
    EXPECT_FALSE(level.place(1, 0, BallColors::Green).sprite->overlay.empty());

    ColorSymbolsSwitch::SetEnabled(level.engine, false);
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(red.sprite->color, usual);
}

// The freeze booster's ball wears ice and a snowflake in either mode, and the white
// ball's symbol is another: the two never read alike.
TEST(ColourBlindSymbols, AFrozenBallNeverReadsAsTheWhiteBall) {
    for (bool symbols : {false, true}) {
        SCOPED_TRACE(symbols ? "symbols on" : "symbols off");
        LevelFixture level;
        level.frame();
        ColorSymbolsSwitch::SetEnabled(level.engine, symbols);
        // The count is a static of GameManager; with one in stock the press has a freeze to spend
        // on the ball in the gun.
        GameManager::freezeButtonChance = 1;
        level.manager().OnFrozenButtonClick();
        const Ball& frozen = *level.gun().CurrentBullet();
        ASSERT_TRUE(frozen.FrozenBall);
        Ball& white = level.place(0, 0, BallColors::White);
        EXPECT_EQ(frozen.sprite->overlay.name, ArtNames::SymbolSnowflake);
        EXPECT_NE(frozen.sprite->color, white.sprite->color);
        EXPECT_NE(white.sprite->overlay.name, ArtNames::SymbolSnowflake);
        // Flips the mode under a ball that is already frozen, so both directions of the switch are
        // tried over the two rounds.
        ColorSymbolsSwitch::SetEnabled(level.engine, !symbols);
        EXPECT_EQ(frozen.sprite->overlay.name, ArtNames::SymbolSnowflake) << "switching the mode keeps the ice";
    }
}
