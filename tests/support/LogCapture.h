#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

// Every log line written while it listens: from its making until stop() or its end,
// whichever comes first, so a failed assertion never leaves a listener behind.
class LogCapture {
public:
    LogCapture() : id_(Log::AddListener([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { stop(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Stops listening; the lines so far stay.
    void stop() {
        if (id_ >= 0) Log::RemoveListener(id_);
        id_ = -1;
    }

    int count(std::string_view line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    bool has(std::string_view line) const { return count(line) > 0; }
    int countStartingWith(std::string_view head) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.starts_with(head); }));
    }

    std::vector<std::string> lines;

private:
    int id_;
};
