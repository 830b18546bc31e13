#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineOptions.h"
#include "platform/base/InputEvent.h"

class Engine;

// Scripted input: one event a line, "FRAME down X Y", "FRAME move X Y", "FRAME up X Y"
// (positions in screen pixels with the origin at the bottom-left), "FRAME key NAME" (a
// key pressed for one frame: escape, space, enter, a ... z, 0 ... 9, left, shift ...),
// "FRAME keydown NAME" and "FRAME keyup NAME" (held over several frames), the same for
// gamepad buttons with "pad", "paddown" and "padup" (a, b, x, y, start, back, up, down,
// left, right, lb, rb), "FRAME axis leftx|lefty VALUE" (-1 to 1) and "FRAME focus-lost"
// (the window lost the focus); "#" starts a comment. A recording adds "seed S" and "scene
// NAME" lines, "guide seen" when the run began with the first-run guide already seen
// (the guide holds the level while it shows, so a replay must begin as the run did), and
// "FRAME time SECONDS" for every frame that did not last 1/60 s (a window's frames),
// which replaying applies.
struct InputScript {
    struct Entry {
        long frame = 0;
        InputEvent event;
    };
    std::vector<Entry> entries;  // in frame order, file order within a frame
    std::optional<std::uint64_t> seed;
    std::optional<std::string> scene;
    bool guideSeen = false;
    std::map<long, double> frameSeconds;  // recorded frame durations other than 1/60 s
    // "FRAMES end", a recording's last line: the run stopped after that many frames, and
    // so does its replay unless --frames says otherwise.
    std::optional<long> endFrame;

    static constexpr double StandardFrame = EngineOptions::HeadlessFrameSeconds;
    // Larger files are refused (an hour of recorded play is about 10 MB).
    static constexpr std::uintmax_t MaxFileBytes = 64u * 1024 * 1024;
    // The recorded duration of a frame: 1/60 s unless the recording says otherwise.
    double frameSecondsAt(long frame) const;
    // The frames up to and including the last one a line names (0 for none): where the
    // replay of a recording cut short, with no "end" line, stops.
    long framesNamed() const;

    // Throws std::invalid_argument naming the file, the line and the reason: also for a
    // file that is not a regular one or is too large, a non-finite number, a frame
    // duration outside 0..1 s and a position far off the screen.
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(const std::string& text, const std::string& sourceName);

    // Feeds each frame's events to the engine's input (a tapped key is held for one frame).
    void attach(Engine& engine) const;
};

// The text form of one event, as a recording writes it and Parse reads it.
std::string FormatInputEvent(long frame, const InputEvent& event);
// The last line of a recording of `frames` frames ("FRAMES end").
std::string FormatRunEnd(long frames);
// The text form of a frame's duration ("FRAME time SECONDS", read back exactly).
std::string FormatFrameTime(long frame, double seconds);
