#include "platform/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <string>

namespace {
// Lines may come from several threads (a store opened beside the window); each is written
// whole, in the order the lock is taken. A listener may log or remove itself.
struct LogState {
    std::recursive_mutex mutex;
    std::FILE* file = nullptr;
    std::filesystem::path path;  // where `file` was opened
    bool echo = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

LogState& state() {
    static LogState s;
    return s;
}

// Opens `path` for appending, readable by the player alone; null when it cannot be written.
std::FILE* openForAppend(const std::filesystem::path& path) {
    // Readable by the player alone, also when an older run made it with wider rights.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return nullptr;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) ::close(fd);
    return file;
}

// A log whose file was deleted under it (its folder removed while the game runs) would go
// on writing where nobody can read: it starts a fresh file in the same place instead,
// making the folder again as the settings store does (the player's alone). Where that
// cannot be done the line goes to the old file, as before.
void reopenIfDeleted(LogState& s) {
    struct stat open{};
    if (::fstat(::fileno(s.file), &open) != 0 || open.st_nlink > 0) return;
    std::error_code ec;
    const std::filesystem::path folder = s.path.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec) && std::filesystem::is_directory(folder.parent_path(), ec))
        ::mkdir(folder.c_str(), S_IRWXU);
    if (std::FILE* fresh = openForAppend(s.path)) {
        std::fclose(s.file);
        s.file = fresh;
    }
}

void writeLine(std::string_view line, bool toStderr) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (toStderr && s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        reopenIfDeleted(s);
        const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        std::fprintf(s.file, "%s %.*s\n", Log::Stamp(now).c_str(), static_cast<int>(line.size()), line.data());
        std::fflush(s.file);
    }
    // A listener may remove itself; iterate over a copy.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(line);
}
}  // namespace

void Log::Write(std::string_view line) { writeLine(line, true); }

void Log::Info(std::string_view line) { writeLine(line, false); }

std::string Log::Stamp(double secondsSinceEpoch) {
    const double whole = std::floor(secondsSinceEpoch);
    const std::time_t seconds = static_cast<std::time_t>(whole);
    const int millis = std::min(999, static_cast<int>((secondsSinceEpoch - whole) * 1000.0));
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

bool Log::OpenFile(const std::filesystem::path& path) {
    std::lock_guard lock(state().mutex);
    CloseFile();
    // One earlier generation is kept, so the log of many runs stays small.
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > MaxFileBytes && !ec) {
        std::filesystem::path previous = path;
        previous += ".1";
        std::filesystem::rename(path, previous, ec);
    }
    state().file = openForAppend(path);
    state().path = path;
    return state().file != nullptr;
}

void Log::CloseFile() {
    std::lock_guard lock(state().mutex);
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(state().mutex);
    int id = state().nextId++;
    state().listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(state().mutex);
    state().listeners.erase(id);
}
