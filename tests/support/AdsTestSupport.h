#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adservice/AdListeners.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "support/EngineTestSupport.h"
#include "support/LogCapture.h"
#include "platform/engine/EngineDriver.h"

// Pointer events for the coming frame, fed in step 1 like the platform's own. Make it
// before anything adds the advertising service, so the service sees what it feeds.
class PointerFeed {
public:
    explicit PointerFeed(Engine& engine) {
        EngineDriver::addFrameHook(engine, [this](Engine& e) {
            // The queue is taken out before it is played because a feed may add to it, as key()
            // does. Whatever is added during the loop waits for the following frame.
            auto pending = std::move(next_);
            next_.clear();
            for (auto& feed : pending) feed(EngineDriver::input(e));
        });
    }
    void tap(Vec3 at) {
        // Both halves go in as one feed, so the press and the release fall in the same frame.
        next_.push_back([at](InputFeed& input) {
            input.pointerDown(at);
            input.pointerUp(at);
        });
    }

    // Pressed in the coming frame, let go in the one after.
    void key(Key k) {
        next_.push_back([this, k](InputFeed& input) {
            input.keyDown(k);
            next_.push_back([k](InputFeed& in) { in.keyUp(k); });
        });
    }

private:
    std::vector<std::function<void(InputFeed&)>> next_;
};

// Writes every callback it receives as one line, e.g. "show failed Unit NOT_READY".
class RecordingListener : public AdInitializationListener, public AdLoadListener, public AdShowListener {
public:
    // The vector belongs to the caller and must outlive the listener. Several listeners may share
    // one vector to get a single order of events.
    explicit RecordingListener(std::vector<std::string>& events) : events_(&events) {}

    void onInitializationComplete() override { add("initialized"); }
    void onInitializationFailed(AdError error, const std::string&) override {
        add("initialization failed " + std::string(AdErrorName(error)));
    }
    void onAdLoaded(const std::string& unit) override { add("loaded " + unit); }
    void onAdFailedToLoad(const std::string& unit, AdError error, const std::string&) override {
        add("load failed " + unit + " " + std::string(AdErrorName(error)));
    }
    void onShowFailure(const std::string& unit, AdError error, const std::string&) override {
        add("show failed " + unit + " " + std::string(AdErrorName(error)));
    }
    void onShowStart(const std::string& unit) override { add("started " + unit); }
    void onShowClick(const std::string& unit) override { add("clicked " + unit); }
    void onShowComplete(const std::string& unit, AdCompletion completion) override {
        add("completed " + unit + " " + std::string(AdCompletionName(completion)));
    }

private:
    void add(std::string event) { events_->push_back(std::move(event)); }
    std::vector<std::string>* events_;
};
