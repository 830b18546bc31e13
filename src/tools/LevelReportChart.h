#pragma once
#include <string>
#include <vector>

#include "tools/LevelReport.h"

// The difficulty curve as an SVG picture, one column per level: each player's win rate as
// a line inside its 95 % band, over the first player's median shots of a win as bars;
// the levels are labelled every tenth, the shots' axis in round steps.
std::string LevelReportChart(const std::vector<LevelReport::Summary>& summaries, const LevelReport::Plan& plan);

// A round step (1, 2 or 5 times a power of ten) that divides 0..`top` into at most
// `most` steps.
double RoundStep(double top, int most);
