/*
 * Writes the difficulty report as Markdown: an explanation, one line per player, a table with a
 * row per level or board, the aim totals and a link to the chart. Markdown first groups pointers
 * to the summaries by level and by player, and both the column order and the row order come from
 * those sorted maps. The small helpers above it each format one cell and write "-" where there is
 * nothing to show. The header, the rule under it and the rows are built separately and must agree
 * on their number of columns.
 */
#include <cstdio>
#include <map>
#include <sstream>

#include "tools/LevelReport.h"

namespace LevelReport {
namespace {
std::string fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// A share of nothing is "-", not 0%, which also avoids dividing by zero; 3 of 8 gives "37.5%".
std::string share(int part, int whole) { return whole > 0 ? fixed(100.0 * part / whole, 1) + "%" : "-"; }

// Leaves the sign off so winCell can write an interval such as "55-68" between its brackets.
std::string percent(double fraction) { return fixed(100.0 * fraction, 0); }

// "62% (55-68)": the win rate and its 95 % interval.
std::string winCell(const Summary& s) {
    const Interval band = s.winInterval();
    return percent(s.winRate()) + "% (" + percent(band.low) + "-" + percent(band.high) + ")";
}

// Median shots and seconds of the won runs, as "23 / 95 s"; a player without a win has no median
// and gets "-".
std::string winShape(const Summary& s) {
    if (!s.medianShotsToWin) return "-";
    return fixed(*s.medianShotsToWin, 0) + " / " + fixed(s.medianTimeToWin.value_or(0.0), 0) + " s";
}

// "line 12 at 17 pushes, cap 1": how the lost runs ended.
std::string lossCell(const Summary& s) {
    std::string text;
    if (s.deadlineLosses > 0)
        text = "line " + std::to_string(s.deadlineLosses) + " at " + fixed(s.medianPushesAtLoss.value_or(0.0), 0) +
               " pushes";
    // The comma is needed only when the deadline part was written first.
    if (s.undecided > 0) text += (text.empty() ? "" : ", ") + std::string("cap ") + std::to_string(s.undecided);
    return text.empty() ? "-" : text;
}

// Pools the wins over all levels for the share, but takes the median over the levels' own rates,
// so each level counts once there. Rates of 0.9, 0.5 and 0.1 give a median of 50% and one level
// below 20%.
std::string summaryLine(const Plan& plan, const PlayerModel& player, const std::vector<const Summary*>& levels) {
    int wins = 0, runs = 0, hard = 0;
    const Summary* lowest = nullptr;
    std::vector<double> rates;
    for (const Summary* s : levels) {
        wins += s->wins;
        runs += s->runs;
        rates.push_back(s->winRate());
        hard += s->winRate() < 0.2 ? 1 : 0;
        // Strictly lower, so the first of several equally low levels is the one named.
        if (!lowest || s->winRate() < lowest->winRate()) lowest = s;
    }
    std::string line = "- " + player.name + " (" + player.Text() + "): won " + std::to_string(wins) + " of " +
                       std::to_string(runs) + " runs (" + share(wins, runs) + "), median " + UnitOf(plan) + " " +
                       percent(Median(rates)) + "%, " + std::to_string(hard) + " " + UnitOf(plan) + "s below 20%";
    if (lowest) line += ", lowest " + UnitOf(plan) + " " + RowName(plan, lowest->level) + " at " + winCell(*lowest);
    return line + ".\n";
}
}  // namespace

// The maps point into `summaries`, which must stay unchanged until the text is built. One summary
// per player and level is expected, as Summarise produces: a second would replace the first in the
// table yet still count in the player's line.
std::string Markdown(const std::vector<Summary>& summaries, const Plan& plan, const std::string& chartName) {
    // Rows by level, a column group per player.
    std::map<int, std::map<int, const Summary*>> byLevel;
    std::map<int, std::vector<const Summary*>> byPlayer;
    for (const Summary& s : summaries) {
        byLevel[s.level][s.player] = &s;
        byPlayer[s.player].push_back(&s);
    }
    // StarPlayer answers 0 even for an empty list, so the list is checked before it is indexed.
    const std::string starPlayer = plan.players.empty() ? "" : plan.players[StarPlayer(plan)].name;
    std::ostringstream md;
    // A plan without boards is a report on numbered levels. There each level has its own block of
    // seeds: with first seed 1 and 20 runs each, level 3 starts at seed 41. Boards all share one
    // block, so the text gives its first and last seed.
    if (plan.boards.empty())
        md << "# hexpop level difficulty\n\n"
           << "Levels " << plan.levels.first << " to " << plan.levels.last << ", " << plan.seedsPerLevel
           << " runs each per player (level N plays seeds " << plan.firstSeed << " + (N - 1) x " << plan.seedsPerLevel
           << " onwards, the same for every player)";
    else
        md << "# hexpop designed board difficulty\n\n"
           << plan.boards.size() << " designed boards, in the order of their file names, " << plan.seedsPerLevel
           << " runs each per player (every board plays seeds " << plan.firstSeed << " to "
           << plan.firstSeed + static_cast<std::uint64_t>(plan.seedsPerLevel) - 1
           << ", the same for every player, as the level editor's prediction does)";
    md << ", played headless; a run still going after " << plan.frameCap << " frames counts as lost (\"cap\").\n"
       << "Win: the share of runs won and its 95% interval (Wilson). Win shape: median shots / seconds of play of "
       << "the won runs. Losses: runs the deadline ended (\"line\", with the median push-downs the board had "
       << "taken) and runs still going at the cap.\n"
       << "Aim truth, over the plain shots of all runs: the share that settled in the cell the aiming line foresaw, "
       << "and the share that settled beside the ball the line ended on (in the top row when it ended under the "
       << "ceiling).\n"
       << "Stars: the most shots a win may take for one, two and three stars, the 75th, 50th and 20th percentiles of "
       << starPlayer << "'s winning shots (of all its runs where it never won); ";
    if (plan.boards.empty())
        md << "the table beside this one (" << TableName(chartName) << ") is the level table with them put in.\n\n";
    else
        md << "a layout's \"stars:\" line takes them.\n\n";
    for (const auto& [player, levels] : byPlayer)
        md << summaryLine(plan, plan.players[static_cast<std::size_t>(player)], levels);
    md << "\n| " << (plan.boards.empty() ? "Level" : "Board") << " |";
    // Grows alongside the header: one cell for the row's name, three per player, three at the end.
    // Numbers are aligned right and board names left.
    std::string rule = plan.boards.empty() ? "|---:|" : "|:---|";
    for (const auto& [player, levels] : byPlayer) {
        const std::string& name = plan.players[static_cast<std::size_t>(player)].name;
        md << " " << name << " win | " << name << " win shape | " << name << " losses |";
        rule += "---:|---:|---:|";
    }
    md << " Aim truth: cell | Aim truth: beside | Stars at (shots) |\n" << rule << "---:|---:|---:|\n";
    AimTruth all;
    for (const auto& [level, players] : byLevel) {
        md << "| " << RowName(plan, level) << " |";
        // Gathers the row's aim counts over its players, since the last columns are shared by them
        // all.
        AimTruth aim;
        std::array<int, 3> stars{};
        for (const auto& [player, levels] : byPlayer) {
            // A player without a summary for this level still fills three cells, or the later
            // columns would shift left.
            auto it = players.find(player);
            if (it == players.end()) {
                md << " - | - | - |";
                continue;
            }
            const Summary& s = *it->second;
            md << " " << winCell(s) << " " << s.wins << "/" << s.runs << " | " << winShape(s) << " | " << lossCell(s)
               << " |";
            aim += s.aim;
            // Overwritten by each player in turn without harm, because Summarise gives all
            // summaries of a level the same stars.
            stars = s.starShots;
        }
        md << " " << share(aim.inPredictedCell(), aim.shots()) << " | " << share(aim.besideLineEnd(), aim.shots())
           << " | " << stars[0] << " / " << stars[1] << " / " << stars[2] << " |\n";
        // Adds up counts, not the rows' percentages, so levels with more plain shots weigh more in
        // the closing line.
        all += aim;
    }
    md << "\nAim truth over all " << all.shots() << " plain shots: " << share(all.inPredictedCell(), all.shots())
       << " (" << all.inPredictedCell() << ") settled in the foreseen cell, " << share(all.besideLineEnd(), all.shots())
       << " (" << all.besideLineEnd() << ") beside where the line ended.\n";
    md << "\n![Difficulty curve](" << chartName << ")\n";
    return md.str();
}

}  // namespace LevelReport
