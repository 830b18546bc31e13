#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/base/AheadThread.h"

// Does one slow thing (opening a device or a store, say) on a thread of its own from the
// moment this is made, and hands its result to the thread that made this, the only one
// that may call it, without ever making that thread wait until it asks to. Where no thread
// runs (the browser), the first ready() or finish() does the work there and then. `work`
// must be safe to run on another thread; what it throws is thrown again by the ready() or
// finish() that would have returned its result. It cannot be stopped halfway, so
// destroying this waits for it to end.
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
        return state_->outcome();
    }
    // Waits for the work to end and returns its result.
    T& finish() {
        worker_.reset();
        state_->run();
        return *state_->outcome();
    }

private:
    // The work and the result are shared with the thread; `result` or `error` is written
    // once, under the mutex, and read under it.
    struct State {
        std::mutex mutex;
        std::function<T()> work;
        bool started = false;
        std::optional<T> result;
        std::exception_ptr error;

        void run() {
            {
                std::lock_guard lock(mutex);
                if (started) return;
                started = true;
            }
            std::optional<T> made;
            std::exception_ptr failed;
            try {
                made.emplace(work());
            } catch (...) {
                failed = std::current_exception();
            }
            std::lock_guard lock(mutex);
            result = std::move(made);
            error = failed;
        }
        T* outcome() {
            std::lock_guard lock(mutex);
            if (error) std::rethrow_exception(error);
            return result ? &*result : nullptr;
        }
    };

    std::shared_ptr<State> state_;
    std::unique_ptr<AheadThread> worker_;
};
