#include "platform/json/EventTrace.h"

#include <fstream>
#include <memory>

namespace {
struct TraceState {
    std::unique_ptr<std::ofstream> out;
    std::function<long()> frame;
    std::function<void(const EventTrace::Fields&)> listener;
};

TraceState& state() {
    static TraceState s;
    return s;
}
}  // namespace

bool EventTrace::Open(const std::filesystem::path& file, std::function<long()> frame) {
    auto out = std::make_unique<std::ofstream>(file, std::ios::trunc);
    if (!*out) return false;
    state().out = std::move(out);
    state().frame = std::move(frame);
    return true;
}

void EventTrace::Close() {
    state().out.reset();
    state().frame = nullptr;
}

void EventTrace::Listen(std::function<void(const Fields&)> listener) { state().listener = std::move(listener); }

bool EventTrace::Enabled() { return state().out != nullptr || state().listener != nullptr; }

void EventTrace::Emit(std::string_view event, const Fields& fields) {
    auto& s = state();
    if (!Enabled()) return;
    Fields line = Fields::object();
    line["frame"] = s.frame ? s.frame() : 0;
    line["event"] = std::string(event);
    for (auto& [key, value] : fields.items()) line[key] = value;
    if (s.listener) s.listener(line);
    if (!s.out) return;
    *s.out << line.dump() << '\n';
    s.out->flush();
}
