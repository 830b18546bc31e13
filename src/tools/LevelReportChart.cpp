/*
 * Builds the report's chart as one SVG string, with win rates on the left axis and shots on the
 * right. The summaries are grouped by player and their levels given columns, then the shot scale
 * is rounded, since positions and bar heights depend on both. Shapes are written from back to
 * front: grid, bars, then each player's band and line, because SVG paints later elements over
 * earlier ones.
 */
#include "tools/LevelReportChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace {
// The plot area inside the picture, in SVG units.
struct Frame {
    static constexpr double Width = 900;
    static constexpr double Height = 400;
    static constexpr double Left = 60;
    static constexpr double Right = 60;
    static constexpr double Top = 60;
    static constexpr double Bottom = 50;
    // This comes to 290 units, and PlotWidth to 780.
    static constexpr double PlotHeight = Height - Top - Bottom;
    static constexpr double PlotWidth = Width - Left - Right;
};

constexpr int LabelEvery = 10;
constexpr std::array<const char*, 4> Colours{"#c0392b", "#2471a3", "#1e8449", "#7d3c98"};

std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

// %g drops trailing zeros and hides the rounding error of summed steps: 0.2 added three times
// prints as 0.6.
std::string tickText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}
}  // namespace

// Gives the smallest step of 1, 2, 5 or 10 times a power of ten that covers `top` in at most
// `most` steps. For 37 and 5 the raw step is 7.4 and the power 1, so the result is 10.
double RoundStep(double top, int most) {
    // Zero and negative values have no usable logarithm, so they leave here.
    if (top <= 0) return 1.0;
    const double raw = top / std::max(1, most);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    // Reached only if rounding leaves ten times the power just below `raw`.
    return 10.0 * power;
}

std::string LevelReportChart(const std::vector<LevelReport::Summary>& summaries, const LevelReport::Plan& plan) {
    std::map<int, std::vector<const LevelReport::Summary*>> byPlayer;
    std::map<int, std::size_t> columnOf;
    for (const auto& s : summaries) {
        byPlayer[s.player].push_back(&s);
        // The map sorts the levels and ignores repeats, so gaps close up: levels 3, 7 and 9 get
        // columns 0, 1 and 2.
        columnOf.emplace(s.level, 0);
    }
    std::size_t next = 0;
    for (auto& [level, column] : columnOf) column = next++;
    const double column = Frame::PlotWidth / static_cast<double>(std::max<std::size_t>(columnOf.size(), 1));
    // The half puts a point in the middle of its column: ten levels make columns 78 wide, the
    // first centred at 99.
    auto x = [&](int level) { return Frame::Left + column * (static_cast<double>(columnOf[level]) + 0.5); };
    // SVG's y grows downwards, so a fraction of 1 lies at 60 and 0 at 350.
    auto yFor = [](double fraction) { return Frame::Top + Frame::PlotHeight * (1.0 - fraction); };

    // Bars show only the player with the lowest index; the check keeps begin() off an empty map.
    const std::vector<const LevelReport::Summary*> bars = byPlayer.empty() ? std::vector<const LevelReport::Summary*>{}
                                                                           : byPlayer.begin()->second;
    // Starting from 1 keeps the scale above zero when no level was won, as shotsTop is divided by
    // below.
    double maxShots = 1.0;
    for (const auto* s : bars) maxShots = std::max(maxShots, s->medianShotsToWin.value_or(0.0));
    const double step = RoundStep(maxShots, 5);
    // Rounded up to a whole number of steps: 37 shots with a step of 10 give an axis up to 40.
    const double shotsTop = std::ceil(maxShots / step) * step;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Frame::Width << "\" height=\"" << Frame::Height
        << "\" viewBox=\"0 0 " << Frame::Width << " " << Frame::Height << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << Frame::Width / 2 << "\" y=\"22\" text-anchor=\"middle\" font-size=\"16\">"
        << "Win rate per level with its 95% band (lines), median shots of a win (bars, right axis)</text>\n";
    for (int tick = 0; tick <= 4; ++tick) {
        const double f = tick / 4.0;
        svg << "<line x1=\"" << Frame::Left << "\" x2=\"" << Frame::Width - Frame::Right << "\" y1=\"" << num(yFor(f))
            << "\" y2=\"" << num(yFor(f)) << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << Frame::Left - 6 << "\" y=\"" << num(yFor(f) + 4) << "\" text-anchor=\"end\">"
            << static_cast<int>(f * 100) << "%</text>\n";
    }
    // The extra half step keeps the top label when the repeated additions land slightly above
    // shotsTop.
    for (double v = 0; v <= shotsTop + step / 2; v += step)
        svg << "<text x=\"" << Frame::Width - Frame::Right + 6 << "\" y=\"" << num(yFor(v / shotsTop) + 4) << "\">"
            << tickText(v) << "</text>\n";
    for (const auto* s : bars) {
        // A level without a win gets a bar of no height.
        const double h = Frame::PlotHeight * s->medianShotsToWin.value_or(0.0) / shotsTop;
        svg << "<rect x=\"" << num(x(s->level) - column * 0.35) << "\" y=\"" << num(Frame::Top + Frame::PlotHeight - h)
            << "\" width=\"" << num(column * 0.7) << "\" height=\"" << num(h) << "\" fill=\"#d6e4f0\"/>\n";
    }
    // Every tenth level is labelled, or each one when there are fewer than ten.
    for (const auto& [level, at] : columnOf)
        if (level % LabelEvery == 0 || columnOf.size() < LabelEvery)
            svg << "<text x=\"" << num(x(level)) << "\" y=\"" << Frame::Height - Frame::Bottom + 16
                << "\" text-anchor=\"middle\">" << level << "</text>\n";
    int legend = 0;
    for (const auto& [player, levels] : byPlayer) {
        // Colours repeat from the fifth player on.
        const char* colour = Colours[static_cast<std::size_t>(player) % Colours.size()];
        svg << "<polygon fill=\"" << colour << "\" fill-opacity=\"0.15\" stroke=\"none\" points=\"";
        // The outline runs left to right along the upper bounds and back along the lower ones,
        // which closes the band without crossing itself. It relies on each player's summaries
        // being in level order, as Summarise returns them.
        for (const auto* s : levels) svg << num(x(s->level)) << "," << num(yFor(s->winInterval().high)) << " ";
        for (auto it = levels.rbegin(); it != levels.rend(); ++it)
            svg << num(x((*it)->level)) << "," << num(yFor((*it)->winInterval().low)) << " ";
        svg << "\"/>\n<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
        for (std::size_t i = 0; i < levels.size(); ++i)
            svg << (i ? " " : "") << num(x(levels[i]->level)) << "," << num(yFor(levels[i]->winRate()));
        svg << "\"/>\n";
        // A player index beyond the plan's list still gets a legend text, such as "player 4".
        const std::string name = static_cast<std::size_t>(player) < plan.players.size()
                                     ? plan.players[static_cast<std::size_t>(player)].name
                                     : "player " + std::to_string(player);
        // Places follow the players drawn, not their indexes, so a missing player leaves no gap:
        // 60, 180, 300.
        const double lx = Frame::Left + 120.0 * legend++;
        svg << "<line x1=\"" << num(lx) << "\" x2=\"" << num(lx + 20) << "\" y1=\"42\" y2=\"42\" stroke=\"" << colour
            << "\" stroke-width=\"3\"/>\n<text x=\"" << num(lx + 26) << "\" y=\"46\">" << name << "</text>\n";
    }
    svg << "<text x=\"" << Frame::Width / 2 << "\" y=\"" << Frame::Height - 10
        << "\" text-anchor=\"middle\">" << LevelReport::UnitOf(plan) << "</text>\n</svg>\n";
    return svg.str();
}
