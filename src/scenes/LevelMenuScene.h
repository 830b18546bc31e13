#pragma once
#include <vector>

#include "common/BestScores.h"

class Engine;
class LevelTable;

// "_LevelMenu": the sliding row of the 100 level buttons, each with the stars of its best
// score (`starScores` by level, from the level table; none where it is missing), the
// options screen (with the progression reset among them), and the way to the menu screen.
void BuildLevelMenuScene(Engine& engine, const std::vector<BestScores::StarScores>& starScores = {});

// The star scores of every level of the table, level 1 first.
std::vector<BestScores::StarScores> StarScoresOf(const LevelTable& levels);
