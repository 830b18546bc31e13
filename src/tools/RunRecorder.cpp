/*
 * Streams a run to a text file as it is played. open writes the heading and must succeed before
 * attach, whose hooks write through the open file; detach removes them and closes it.
 */
#include "tools/RunRecorder.h"

#include "tools/InputScript.h"
#include "platform/engine/EngineDriver.h"

bool RunRecorder::open(const std::filesystem::path& file, std::uint64_t seed, const std::string& scene, bool guideSeen) {
    out_ = std::make_unique<OutputFile>(file, OutputFile::Mode::Stream);
    out_->write("# hexpop recording\nseed " + std::to_string(seed) + "\nscene " + scene + "\n");
    if (guideSeen) out_->write("guide seen\n");
    out_->flush();
    error_ = out_->error();
    // Dropping the file while keeping the error makes a later detach return false.
    if (!error_.empty()) out_.reset();
    return out_ != nullptr;
}

void RunRecorder::attach(Engine& engine, Engine::FrameClock inner) {
    EngineDriver::input(engine).setEventTap([this, &engine](const InputEvent& event) {
        out_->write(FormatInputEvent(engine.time().frameCount(), event) + "\n");
    });
    EngineDriver::setFrameClock(engine, [this, inner = std::move(inner)](long frame, double measured) {
        double seconds = inner ? inner(frame, measured) : measured;
        // Frames of standard length are left out, so a replay takes an unlisted frame as one.
        if (seconds != InputScript::StandardFrame) out_->write(FormatFrameTime(frame, seconds) + "\n");
        if (frame % FlushEveryFrames == 0) out_->flush();
        return seconds;
    });
}

bool RunRecorder::detach(Engine& engine) {
    if (!out_) return error_.empty();
    // The hooks go first, since they would use the file after it is released.
    EngineDriver::input(engine).setEventTap(nullptr);
    EngineDriver::setFrameClock(engine, nullptr);
    out_->write(FormatRunEnd(engine.time().frameCount()) + "\n");
    out_->close();
    error_ = out_->error();
    out_.reset();
    return error_.empty();
}
