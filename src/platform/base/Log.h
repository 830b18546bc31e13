#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

// The debug log: one text line per call, to stderr and to the log file once one is open.
// Listeners (tests, the event trace) see every line as it is written.
class Log {
public:
    using Listener = std::function<void(std::string_view)>;

    static void Write(std::string_view line);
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
