#pragma once
#include <vector>

#include "common/BestScores.h"

class Engine;
class LevelTable;

// "_LevelMenu": the sliding row of the 100 level buttons, each with the stars of its fewest
// winning shots (`starShots` by level, from the level table; none where it is missing), the
// options screen (with the progression reset among them), and the way to the menu screen.
void BuildLevelMenuScene(Engine& engine, const std::vector<BestScores::StarShots>& starShots = {});

// The star shots of every level of the table, level 1 first.
std::vector<BestScores::StarShots> StarShotsOf(const LevelTable& levels);
