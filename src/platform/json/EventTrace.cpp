/*
 * Builds one JSON object per event and hands it to the listener first, then to the open file.
 */
#include "platform/json/EventTrace.h"

#include <string>

bool EventTrace::open(const std::filesystem::path& file) {
    auto out = std::make_unique<OutputFile>(file, OutputFile::Mode::Stream);
    error_ = out->error();
    // A failed open leaves an already open file in use.
    if (!out->ok()) return false;
    out_ = std::move(out);
    return true;
}

bool EventTrace::close() {
    // With no file open, the last outcome stands: false after a failed open.
    if (!out_) return error_.empty();
    out_->close();
    error_ = out_->error();
    out_.reset();
    return error_.empty();
}

void EventTrace::emit(std::string_view event, const Fields& fields) {
    if (!enabled()) return;
    Fields line = Fields::object();
    line["frame"] = frame_ ? frame_() : 0;
    line["event"] = std::string(event);
    // A field named "frame" or "event" replaces the value set above.
    for (auto& [key, value] : fields.items()) line[key] = value;
    if (listener_) listener_(line);
    if (!out_) return;
    out_->write(line.dump());
    out_->write("\n");
    out_->flush();
}
