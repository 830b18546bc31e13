#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/OutputFile.h"

// A game event trace: one JSON object per line, {"frame": N, "event": KIND, ...fields},
// written while a trace file is open and skipped at no cost otherwise. Fields keep the
// order they are given in, so the same run gives the same file byte for byte. Each
// engine has its own, listed among its services and reached as
// engine.service<EventTrace>().
class EventTrace {
public:
    using Fields = nlohmann::ordered_json;

    // `frame` tells the number of the frame running, which every line carries.
    explicit EventTrace(std::function<long()> frame) : frame_(std::move(frame)) {}

    // Opens (truncates) the trace file; each line is handed to the system as it is
    // written, so a killed run keeps every line before it.
    bool open(const std::filesystem::path& file);
    // Closes the file: false, with error() naming it, when any line of it was lost.
    bool close();
    const std::string& error() const { return error_; }
    // While set, every event also goes to `listener` (an in-process reader such as the
    // level report), with or without a file; an empty function stops it.
    void listen(std::function<void(const Fields& line)> listener) { listener_ = std::move(listener); }
    bool enabled() const { return out_ != nullptr || listener_ != nullptr; }
    void emit(std::string_view event, const Fields& fields = Fields::object());

private:
    std::function<long()> frame_;
    std::unique_ptr<OutputFile> out_;
    std::string error_;
    std::function<void(const Fields&)> listener_;
};
