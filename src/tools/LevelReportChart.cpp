/*
 * Builds the whole picture as one string, painting in order: background and title, grid lines with
 * both scales, bars, then the curve and its dots, so the curve lies over the bars. Positions along
 * and up the plot come from one column width and one vertical scale, which keeps bars, points and
 * grid aligned. The left scale is the win rate, the right one the shots up to the largest median.
 */
#include "tools/LevelReportChart.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {
// The plot area inside the picture, in SVG units.
struct Frame {
    static constexpr double Width = 800;
    static constexpr double Height = 360;
    static constexpr double Left = 60;
    static constexpr double Right = 60;
    static constexpr double Top = 40;
    static constexpr double Bottom = 50;
    static constexpr double PlotWidth = Width - Left - Right;
    static constexpr double PlotHeight = Height - Top - Bottom;
};

std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}
}  // namespace

std::string LevelReportChart(const std::vector<LevelReport::Summary>& summaries) {
    // At least one column, so an empty list does not divide by zero below and still gives a
    // picture with its grid.
    const std::size_t n = std::max<std::size_t>(summaries.size(), 1);
    // Starting at 1 keeps the bar scale above zero when every median is 0.
    double maxShots = 1.0;
    for (const auto& s : summaries) maxShots = std::max(maxShots, s.medianShots);
    const double column = Frame::PlotWidth / static_cast<double>(n);
    // The middle of column i: with 10 levels a column is 680 / 10 = 68 wide, so the first centre
    // is 60 + 34 = 94.
    auto x = [&](std::size_t i) { return Frame::Left + column * (static_cast<double>(i) + 0.5); };
    // SVG counts y downwards, hence 1 - fraction: 0 lands at 310, 1 at 40 and a win rate of 0.5 at
    // 175.
    auto yFor = [](double fraction) { return Frame::Top + Frame::PlotHeight * (1.0 - fraction); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Frame::Width << "\" height=\"" << Frame::Height
        << "\" viewBox=\"0 0 " << Frame::Width << " " << Frame::Height << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << Frame::Width / 2 << "\" y=\"22\" text-anchor=\"middle\" font-size=\"16\">"
        << "Difficulty curve: win rate (line) and median shots (bars)</text>\n";
    for (int tick = 0; tick <= 4; ++tick) {
        const double f = tick / 4.0;
        svg << "<line x1=\"" << Frame::Left << "\" x2=\"" << Frame::Width - Frame::Right << "\" y1=\"" << num(yFor(f))
            << "\" y2=\"" << num(yFor(f)) << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << Frame::Left - 6 << "\" y=\"" << num(yFor(f) + 4) << "\" text-anchor=\"end\">"
            << static_cast<int>(f * 100) << "%</text>\n"
            << "<text x=\"" << Frame::Width - Frame::Right + 6 << "\" y=\"" << num(yFor(f) + 4) << "\">"
            << num(f * maxShots) << "</text>\n";
    }
    // A bar fills 70% of its column, 0.35 to either side of the centre. With a largest median of
    // 20, a median of 10 is 270 * 10 / 20 = 135 units high.
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        const double h = Frame::PlotHeight * summaries[i].medianShots / maxShots;
        svg << "<rect x=\"" << num(x(i) - column * 0.35) << "\" y=\"" << num(Frame::Top + Frame::PlotHeight - h)
            << "\" width=\"" << num(column * 0.7) << "\" height=\"" << num(h) << "\" fill=\"#9cc3e6\"/>\n"
            << "<text x=\"" << num(x(i)) << "\" y=\"" << Frame::Height - Frame::Bottom + 16
            << "\" text-anchor=\"middle\">" << summaries[i].level << "</text>\n";
    }
    svg << "<polyline fill=\"none\" stroke=\"#c0392b\" stroke-width=\"2\" points=\"";
    for (std::size_t i = 0; i < summaries.size(); ++i)
        svg << (i ? " " : "") << num(x(i)) << "," << num(yFor(summaries[i].winRate()));
    svg << "\"/>\n";
    for (std::size_t i = 0; i < summaries.size(); ++i)
        svg << "<circle cx=\"" << num(x(i)) << "\" cy=\"" << num(yFor(summaries[i].winRate()))
            << "\" r=\"3\" fill=\"#c0392b\"/>\n";
    svg << "<text x=\"" << Frame::Width / 2 << "\" y=\"" << Frame::Height - 10
        << "\" text-anchor=\"middle\">level</text>\n</svg>\n";
    return svg.str();
}
