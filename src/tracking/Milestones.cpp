/*
 * Holds the fixed list of play milestones and finds one by its flag. The flag ties the parts
 * together: it names the settings entry, the configured event key and the table row, so renaming
 * one makes devices report that milestone again.
 */
#include "tracking/Milestones.h"

#include <algorithm>
#include <array>

namespace {
using Kind = Milestone::Kind;
constexpr int LevelAppId = 4;
constexpr int PlayTimeAppId = 8;

// Level rows are matched by scene alone; the 0.0f threshold is only a filler.
constexpr Milestone level(std::string_view flag, int buildIndex) {
    return {flag, Kind::Level, 0.0f, buildIndex, LevelAppId, false, false};
}
// The -1 fills the scene position, which play-time rows do not use.
constexpr Milestone playTime(std::string_view flag, float seconds, bool carriesInstall, bool logsPlayTime) {
    return {flag, Kind::PlayTime, seconds, -1, PlayTimeAppId, carriesInstall, logsPlayTime};
}

// The build indices follow the scene list as it was when the server's keys were
// issued: 9 for level 10, steps of six up to 51, then 56.
constexpr std::array<Milestone, 19> Table{
    level("Level1Reached", 3),
    level("Level2Reached", 4),
    level("Level3Reached", 5),
    level("Level4Reached", 6),
    level("Level5Reached", 7),
    level("Level10Reached", 9),
    level("Level15Reached", 15),
    level("Level20Reached", 21),
    level("Level25Reached", 27),
    level("Level30Reached", 33),
    level("Level35Reached", 39),
    level("Level40Reached", 45),
    level("Level45Reached", 51),
    level("Level50Reached", 56),
    playTime("30sec", 30.0f, true, false),
    playTime("60sec", 60.0f, false, true),
    playTime("90sec", 90.0f, false, true),
    playTime("120sec", 120.0f, false, false),
    playTime("180sec", 180.0f, false, false),
};
}  // namespace

// The table is constant and static, so the span and pointers into it stay valid for the whole run.
std::span<const Milestone> Milestones() { return Table; }

// Gives null unless the whole flag matches, case included: "Level10Reached" is found,
// "Level12Reached" is not. TrackingConfig::read relies on this to refuse unknown event key names.
const Milestone* FindMilestone(std::string_view flag) {
    auto it = std::find_if(Table.begin(), Table.end(), [&](const Milestone& m) { return m.flag == flag; });
    return it == Table.end() ? nullptr : &*it;
}
