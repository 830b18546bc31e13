#pragma once
#include <functional>
#include <utility>

#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "platform/engine/EngineDriver.h"

// Feeds input to the engine inside a frame, where the platform's events would arrive,
// so touches keep the phase they were given.
class FrameInput {
public:
    explicit FrameInput(Engine& engine) : engine_(engine) {
        EngineDriver::addFrameHook(engine, [this](Engine& e) {
            if (!next_) return;
            auto feed = std::exchange(next_, nullptr);
            feed(EngineDriver::input(e));
        });
    }

    void frame(std::function<void(InputFeed&)> feed = nullptr) {
        next_ = std::move(feed);
        EngineDriver::runFrame(engine_, HeadlessFrame);
    }

private:
    Engine& engine_;
    std::function<void(InputFeed&)> next_;
};
