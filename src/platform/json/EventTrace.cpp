/*
 * Builds each event as one ordered JSON object, frame and event first, then hands it to the
 * listener and to the file, whichever are set.
 */
#include "platform/json/EventTrace.h"

#include <string>

bool EventTrace::open(const std::filesystem::path& file) {
    auto out = std::make_unique<std::ofstream>(file, std::ios::trunc);
    if (!*out) return false;
    // Replaced only on success, so a failed open keeps the earlier file.
    out_ = std::move(out);
    return true;
}

void EventTrace::emit(std::string_view event, const Fields& fields) {
    if (!enabled()) return;
    Fields line = Fields::object();
    line["frame"] = frame_ ? frame_() : 0;
    line["event"] = std::string(event);
    for (auto& [key, value] : fields.items()) line[key] = value;
    if (listener_) listener_(line);
    if (!out_) return;
    *out_ << line.dump() << '\n';
    out_->flush();
}
