#pragma once
#include <string>
#include <vector>

#include "tools/LevelReport.h"

// The difficulty curve as an SVG picture: the win rate per level as a line over the
// median shots per level as bars, one column per level.
std::string LevelReportChart(const std::vector<LevelReport::Summary>& summaries);
