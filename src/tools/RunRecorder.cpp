#include "tools/RunRecorder.h"

#include "tools/InputScript.h"
#include "platform/engine/EngineDriver.h"

bool RunRecorder::open(const std::filesystem::path& file, std::uint64_t seed, const std::string& scene, bool guideSeen) {
    out_.open(file);
    if (!out_) return false;
    out_ << "# hexpop recording\nseed " << seed << "\nscene " << scene << "\n";
    if (guideSeen) out_ << "guide seen\n";
    return true;
}

void RunRecorder::attach(Engine& engine, Engine::FrameClock inner) {
    EngineDriver::input(engine).setEventTap([this, &engine](const InputEvent& event) {
        out_ << FormatInputEvent(engine.time().frameCount(), event) << "\n";
    });
    EngineDriver::setFrameClock(engine, [this, inner = std::move(inner)](long frame, double measured) {
        double seconds = inner ? inner(frame, measured) : measured;
        if (seconds != InputScript::StandardFrame) out_ << FormatFrameTime(frame, seconds) << "\n";
        return seconds;
    });
}

void RunRecorder::detach(Engine& engine) {
    if (!out_.is_open()) return;
    EngineDriver::input(engine).setEventTap(nullptr);
    EngineDriver::setFrameClock(engine, nullptr);
    out_ << FormatRunEnd(engine.time().frameCount()) << "\n";
    out_.flush();
}
