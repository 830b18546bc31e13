#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The debug log: one text line per call, to the log file once one is open. Warnings and
// errors (Write) also go to stderr; the game's chatter (Info: a vibration, a play time,
// an advert unit loaded, the run-start line) stays in the file, so a terminal shows only
// what needs a look. In the file each line starts with the UTC time it was written
// ("2027-01-02T03:04:05.678Z "), so the runs a file holds can be told apart; stderr and
// the listeners (tests, the event trace) see every line of both as the game wrote it.
class Log {
public:
    using Listener = std::function<void(std::string_view)>;

    static void Write(std::string_view line);
    static void Info(std::string_view line);
    // The stamp a file line starts with, for `secondsSinceEpoch` (UTC, milliseconds).
    static std::string Stamp(double secondsSinceEpoch);
    // A log file grown past this is moved aside to "<file>.1" when it is opened again.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    // Opens (appends to) the log file; returns false if it cannot be written.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetEchoToStderr(bool echo);
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};
