#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

// The game event trace: one JSON object per line, {"frame": N, "event": KIND, ...fields},
// written when a trace file is open and skipped at no cost otherwise. Fields keep the
// order they are given in, so the same run gives the same file byte for byte.
class EventTrace {
public:
    using Fields = nlohmann::ordered_json;

    // Opens (truncates) the trace file; `frame` tells the current frame number.
    static bool Open(const std::filesystem::path& file, std::function<long()> frame);
    static void Close();
    // While set, every event also goes to `listener` (an in-process reader such as the
    // level report), with or without a file; an empty function stops it.
    static void Listen(std::function<void(const Fields& line)> listener);
    static bool Enabled();
    static void Emit(std::string_view event, const Fields& fields = Fields::object());
};
