#pragma once
#include <span>
#include <string_view>

// One moment of play the tracking server hears about once per device. Its once-only
// flag in the settings store is also its name in the "event_keys" configuration.
struct Milestone {
    enum class Kind { PlayTime, Level };

    std::string_view flag;
    Kind kind;
    // PlayTime: the play time, in seconds, that must be exceeded.
    float seconds;
    // Level: the active scene's position in the scene list.
    int buildIndex;
    int appId;
    // The first play-time milestone carries the install request of a new device.
    bool carriesInstall;
    // Writes the play time to the debug log when sent.
    bool logsPlayTime;
};

// Level rows first, then play-time rows, each group in the order it is checked.
std::span<const Milestone> Milestones();
const Milestone* FindMilestone(std::string_view flag);
