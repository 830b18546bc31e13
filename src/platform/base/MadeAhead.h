#pragma once
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/AheadThread.h"

// Makes things by name, in a given order, on `threads` threads of their own from the
// moment it is made (pictures while the window opens, sounds while the first scene is
// built), and hands each out once, to the thread that made this, the only one that may
// call it. Where no thread runs (the browser), nothing is made ahead and every take()
// leaves the making to the caller. `make` must be safe to call from other threads, from
// several at once when there are several.
template <class T>
class MadeAhead {
public:
    using Make = std::function<T(const std::string& name)>;

    MadeAhead(std::vector<std::string> order, Make make, int threads = 1) : state_(std::make_shared<State>()) {
        for (const std::string& name : order) state_->stages[name] = Stage::Waiting;
        state_->queue.assign(order.begin(), order.end());
        for (int i = 0; i < std::max(1, threads); ++i)
            workers_.push_back(std::make_unique<AheadThread>([state = state_, make] { state->run(make); }));
    }
    // Stops once the things in hand are made.
    ~MadeAhead() {
        {
            std::lock_guard lock(state_->mutex);
            state_->stopping = true;
        }
        workers_.clear();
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
    // Whether take(name) would now wait for a thread (the thing is being made, or waits its
    // turn where threads run).
    bool inHand(const std::string& name) const {
        std::lock_guard lock(state_->mutex);
        auto stage = state_->stages.find(name);
        if (stage == state_->stages.end()) return false;
        return stage->second == Stage::Making || (stage->second == Stage::Waiting && AheadThread::Runs());
    }
    // Those of `names` not yet begun are made next, in that order, before the rest (what a
    // screen about to be drawn shows).
    void putFirst(const std::vector<std::string>& names) {
        std::lock_guard lock(state_->mutex);
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            if (auto stage = state_->stages.find(*it); stage != state_->stages.end() && stage->second == Stage::Waiting)
                state_->queue.push_front(*it);
    }

private:
    enum class Stage { Waiting, Making, Made, Gone };
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, Stage> stages;
        std::map<std::string, T> made;
        // What the threads take up next, front first; a name may be listed again further on.
        std::deque<std::string> queue;
        bool stopping = false;

        void run(const Make& make) {
            for (;;) {
                std::string name;
                {
                    std::lock_guard lock(mutex);
                    while (!stopping && !queue.empty() && stages[queue.front()] != Stage::Waiting) queue.pop_front();
                    if (stopping || queue.empty()) return;
                    name = std::move(queue.front());
                    queue.pop_front();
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
    std::vector<std::unique_ptr<AheadThread>> workers_;
};
