#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/base/AheadThread.h"

// Does one slow thing (opening a device, say) on a thread of its own from the moment this
// is made, and hands its result to the thread that made this, the only one that may call
// it, without ever making that thread wait until it asks to. Where no thread runs (the
// browser), the first ready() does the work there and then. `work` must be safe to run on
// another thread; it cannot be stopped halfway, so destroying this waits for it to end.
template <class T>
class AheadResult {
public:
    explicit AheadResult(std::function<T()> work) : state_(std::make_shared<State>()) {
        state_->work = std::move(work);
        worker_ = std::make_unique<AheadThread>([state = state_] { state->run(); });
    }
    AheadResult(const AheadResult&) = delete;
    AheadResult& operator=(const AheadResult&) = delete;

    // The result once the work has ended, null while it runs. It stays here, for the
    // caller to move from, as long as this lives.
    T* ready() {
        if (!AheadThread::Runs()) state_->run();
        std::lock_guard lock(state_->mutex);
        return state_->result ? &*state_->result : nullptr;
    }
    // Waits for the work to end and returns its result; null where it never ran (the
    // browser before any ready()).
    T* finish() {
        worker_.reset();
        std::lock_guard lock(state_->mutex);
        return state_->result ? &*state_->result : nullptr;
    }

private:
    // The work and the result are shared with the thread; `result` is written once, under
    // the mutex, and read under it.
    struct State {
        std::mutex mutex;
        std::function<T()> work;
        bool started = false;
        std::optional<T> result;

        void run() {
            {
                std::lock_guard lock(mutex);
                if (started) return;
                started = true;
            }
            T made = work();
            std::lock_guard lock(mutex);
            result = std::move(made);
        }
    };

    std::shared_ptr<State> state_;
    std::unique_ptr<AheadThread> worker_;
};
