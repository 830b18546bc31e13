#include "platform/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

namespace {
struct LogState {
    std::FILE* file = nullptr;
    bool echo = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

namespace {
void writeLine(std::string_view line, bool toStderr) {
    auto& s = state();
    if (toStderr && s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);
    }
    // A listener may remove itself; iterate over a copy.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(line);
}
}  // namespace

void Log::Write(std::string_view line) { writeLine(line, true); }

void Log::Info(std::string_view line) { writeLine(line, false); }

bool Log::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    // One earlier generation is kept, so the log of many runs stays small.
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > MaxFileBytes && !ec) {
        std::filesystem::path previous = path;
        previous += ".1";
        std::filesystem::rename(path, previous, ec);
    }
    // Readable by the player alone, also when an older run made it with wider rights.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    state().file = ::fdopen(fd, "a");
    if (!state().file) ::close(fd);
    return state().file != nullptr;
}

void Log::CloseFile() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

void Log::SetEchoToStderr(bool echo) { state().echo = echo; }

int Log::AddListener(Listener listener) {
    int id = state().nextId++;
    state().listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) { state().listeners.erase(id); }
