/*
 * Opens the debug log, first making its folder and bringing over a log left at the former place.
 * The move has to precede the open, because a file already at the new place rules it out.
 */
#include "app/LogFile.h"

#include <system_error>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace {
// A rename, or a copy where the two places lie on different file systems.
bool move(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    // Without an overwrite option the copy fails on an existing target. The source goes only after
    // a successful copy, so a failure leaves the old log in place.
    if (!fs::copy_file(from, to, ec)) return false;
    fs::remove(from, ec);
    return true;
}

// Appends without a separator: "game.log" becomes "game.log.1".
fs::path generationOne(fs::path log) { return log += ".1"; }
}  // namespace

std::string OpenLogFile(const fs::path& logFile, const fs::path& formerLogFile) {
    std::error_code ec;
    const fs::path folder = logFile.parent_path();
    if (!folder.empty() && !fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return "cannot create log directory " + folder.string() + ": " + ec.message();
        fs::permissions(folder, fs::perms::owner_all, ec);
    }
    bool moved = false;
    if (!formerLogFile.empty() && fs::is_regular_file(formerLogFile, ec) && !fs::exists(logFile, ec)) {
        moved = move(formerLogFile, logFile);
        if (moved && fs::is_regular_file(generationOne(formerLogFile), ec))
            move(generationOne(formerLogFile), generationOne(logFile));
    }
    if (!Log::OpenFile(logFile)) return "cannot write log file " + logFile.string();
    if (moved) Log::Info("log moved here from " + formerLogFile.string());
    return {};
}
