/*
 * Fills the settings with shot counts around the star limits of the shipped level table, builds
 * the level menu from them and reads the star text off its buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/GameDevices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "platform/engine/Text.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "support/EngineTestSupport.h"
#include "rules/OptionKeys.h"

// Each open level shows the stars of its fewest winning shots; a level never won (or won
// only before wins counted shots: a best score alone) or still locked shows none.
TEST(LevelSelectStars, OpenLevelsShowTheStarsOfTheirFewestShots) {
    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
    engine.application().setBrowserEnabled(false);
    const LevelTable table = LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv");
    RegisterGameScenes(engine, GameConfig{}, table);
    Settings& settings = engine.settings();
    settings.setInt("LevelLock", 4);
    // A limit counts as met when equalled: the exact three-star limit gives three stars, one shot
    // over the two-star limit leaves one, and one over the one-star limit leaves three hollow
    // stars, unlike the empty text of a level with no counted win.
    settings.setInt(OptionKeys::FewestShots(1), table.level(1).starShots[2]);
    settings.setInt(OptionKeys::FewestShots(2), table.level(2).starShots[1] + 1);
    settings.setInt(OptionKeys::FewestShots(3), table.level(3).starShots[0] + 1);
    settings.setInt(OptionKeys::BestScore(4), 100000);
    settings.setInt(OptionKeys::FewestShots(9), 1);
    engine.loadSceneNow("_LevelMenu");
    EngineDriver::runFrame(engine, HeadlessFrame);
    auto starsOf = [&](int level) {
        GameObject* button = engine.findByName("LevelButton_" + std::to_string(level));
        // The fallback differs from an empty string so that a missing button fails the checks for
        // no stars.
        return button ? button->child(1)->getComponent<Text>()->text.str() : std::string("no button");
    };
    EXPECT_EQ(starsOf(1), "\u2605\u2605\u2605");
    EXPECT_EQ(starsOf(2), "\u2605\u2606\u2606");
    EXPECT_EQ(starsOf(3), "\u2606\u2606\u2606") << "won without a star";
    EXPECT_EQ(starsOf(4), "") << "a save from before stars counted shots";
    EXPECT_EQ(starsOf(5), "") << "never won";
    EXPECT_EQ(starsOf(9), "") << "locked";
}
