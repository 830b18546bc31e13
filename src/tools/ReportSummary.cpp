/*
 * Boils single runs down to one summary per player and level, and supplies the statistics for it.
 * Summarise groups the runs, counts how each ended and takes medians, then gives every summary of
 * a level the star limits found from one chosen player's shots. TableWithStars puts those limits
 * into a level table.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "tools/LevelReport.h"
#include "scenes/LevelTable.h"

namespace LevelReport {
namespace {
// The smallest value with at least `percent` of the (sorted) values at or below it.
int nearestRank(const std::vector<int>& sorted, int percent) {
    // Adding 99 before dividing rounds the rank up: 75 percent of 10 values is rank 8, the eighth
    // smallest. The list must not be empty.
    const std::size_t rank = (static_cast<std::size_t>(percent) * sorted.size() + 99) / 100;
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}
}  // namespace

// No trials say nothing, so the interval is then the whole range. Unlike a plain normal interval
// it keeps some width at 0 or all successes; 8 of 10 gives about 0.49 to 0.94.
Interval Wilson(int successes, int trials) {
    if (trials <= 0) return {0.0, 1.0};
    constexpr double Z = 1.959963984540054;  // the normal's 97.5th percentile
    const double n = trials, p = successes / n, z2 = Z * Z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = Z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Takes a copy because it sorts; callers keep their order.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

std::array<int, 3> StarShots(std::vector<int> shots) {
    constexpr std::array<int, 3> Percentiles{75, 50, 20};
    std::array<int, 3> stars{};
    if (shots.empty()) return stars;
    std::sort(shots.begin(), shots.end());
    // Each star asks for at least one shot fewer than the one before, and the last for one at least.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // The least this star may ask so that the later ones still fit below it: 3, 2, then 1.
        const int room = static_cast<int>(stars.size() - i);
        int needed = nearestRank(shots, Percentiles[i]);
        // Wins that all took 5 shots give 5, 4, 3, and wins that all took 1 give 3, 2, 1.
        if (i > 0) needed = std::min(needed, stars[i - 1] - 1);
        stars[i] = std::max(needed, room);
    }
    return stars;
}

// Picks the casual player by name wherever it stands in the plan, otherwise the first.
int StarPlayer(const Plan& plan) {
    for (std::size_t i = 0; i < plan.players.size(); ++i)
        if (plan.players[i].name == PlayerModel::Casual().name) return static_cast<int>(i);
    return 0;
}

std::vector<Summary> Summarise(const std::vector<Run>& runs, int starPlayer) {
    std::map<std::pair<int, int>, std::vector<const Run*>> byPlayerAndLevel;
    for (const Run& run : runs) byPlayerAndLevel[{run.player, run.level}].push_back(&run);
    std::map<int, std::array<int, 3>> starsOf;
    std::vector<Summary> out;
    for (const auto& [key, levelRuns] : byPlayerAndLevel) {
        Summary s;
        s.player = key.first;
        s.level = key.second;
        s.runs = static_cast<int>(levelRuns.size());
        std::vector<double> winningShots, scores, pandas, times, pushes;
        std::vector<int> allShots, shotsOfWins;
        for (const Run* r : levelRuns) {
            scores.push_back(r->score);
            allShots.push_back(r->shots);
            s.aim += r->aim;
            if (r->won) {
                ++s.wins;
                winningShots.push_back(r->shots);
                shotsOfWins.push_back(r->shots);
                pandas.push_back(r->pandas);
                times.push_back(r->secondsToWin);
            } else if (r->undecided) {
                ++s.undecided;
            } else {
                ++s.deadlineLosses;
                pushes.push_back(r->pushes);
            }
        }
        // Stays unset without a win, so that a report can tell "never won" from a median of 0.
        if (!winningShots.empty()) s.medianShotsToWin = Median(winningShots);
        s.medianScore = Median(scores);
        s.medianPandasSaved = Median(pandas);
        if (!times.empty()) s.medianTimeToWin = Median(times);
        if (!pushes.empty()) s.medianPushesAtLoss = Median(pushes);
        // Where the star player never won, the shots of all its runs stand in.
        if (s.player == starPlayer) starsOf[s.level] = StarShots(shotsOfWins.empty() ? allShots : shotsOfWins);
        out.push_back(s);
    }
    // A second pass, because groups come sorted by player and the star player's may follow others.
    // A level that player did not play gets zeros, which TableWithStars skips.
    for (Summary& s : out) s.starShots = starsOf[s.level];
    return out;
}

std::string TableWithStars(LevelTable table, const std::vector<Summary>& summaries) {
    for (const Summary& s : summaries)
        if (s.starShots[0] > 0) table.setStarShots(s.level, s.starShots);
    return table.Format();
}

}  // namespace LevelReport
