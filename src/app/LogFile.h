#pragma once
#include <filesystem>
#include <string>

// Opens the debug log at `logFile`, making its folder (the player's alone) when missing.
// A log left at `formerLogFile` by an earlier version (and its ".1" generation) is moved
// to the new place first, once: only while the new place holds none. Returns what went
// wrong, naming the file, or an empty text.
std::string OpenLogFile(const std::filesystem::path& logFile, const std::filesystem::path& formerLogFile);
