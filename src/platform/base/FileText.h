#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// The whole text of a file a player names (input, recording, configuration, level table).
// Only a regular file of at most `maxBytes` is read: a directory, a FIFO or a device is
// refused at once instead of being read as empty or read for ever.
struct FileText {
    std::string text;
    // Why it was not read ("not a regular file", "larger than 1048576 bytes", "cannot be
    // read"); empty when `text` holds the file.
    std::string error;

    static FileText Read(const std::filesystem::path& file, std::uintmax_t maxBytes);
};
