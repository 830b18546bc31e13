#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/AheadThread.h"

// Makes things by name, in a given order, on a thread of its own from the moment it is
// made (pictures while the window opens, sounds while the first scene is built), and hands
// each out once, to the thread that made this, the only one that may call it. Where no
// thread runs (the browser), nothing is made ahead and every take() leaves the making to
// the caller. `make` must be safe to call from another thread.
template <class T>
class MadeAhead {
public:
    using Make = std::function<T(const std::string& name)>;

    MadeAhead(std::vector<std::string> order, Make make) : state_(std::make_shared<State>()) {
        for (const std::string& name : order) state_->stages[name] = Stage::Waiting;
        worker_ = std::make_unique<AheadThread>(
            [state = state_, order = std::move(order), make = std::move(make)] { state->run(order, make); });
    }
    // Stops once the thing in hand is made.
    ~MadeAhead() {
        {
            std::lock_guard lock(state_->mutex);
            state_->stopping = true;
        }
        worker_.reset();
    }
    MadeAhead(const MadeAhead&) = delete;
    MadeAhead& operator=(const MadeAhead&) = delete;

    // The thing made here, moved out; waits while it is being made. Empty for a name this
    // has not reached (it skips it from then on: the caller makes it), one handed out
    // already, or one not in the order.
    std::optional<T> take(const std::string& name) {
        std::unique_lock lock(state_->mutex);
        auto stage = state_->stages.find(name);
        if (stage == state_->stages.end()) return std::nullopt;
        if (stage->second == Stage::Waiting) stage->second = Stage::Gone;
        state_->changed.wait(lock, [&] { return stage->second != Stage::Making; });
        if (stage->second != Stage::Made) return std::nullopt;
        stage->second = Stage::Gone;
        return std::move(state_->made.extract(name).mapped());
    }

private:
    enum class Stage { Waiting, Making, Made, Gone };
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, Stage> stages;
        std::map<std::string, T> made;
        bool stopping = false;

        void run(const std::vector<std::string>& order, const Make& make) {
            for (const std::string& name : order) {
                {
                    std::lock_guard lock(mutex);
                    if (stopping) return;
                    if (stages[name] != Stage::Waiting) continue;
                    stages[name] = Stage::Making;
                }
                T thing = make(name);
                std::lock_guard lock(mutex);
                made[name] = std::move(thing);
                stages[name] = Stage::Made;
                changed.notify_all();
            }
        }
    };

    std::shared_ptr<State> state_;
    std::unique_ptr<AheadThread> worker_;
};
