#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// A resumable routine (a C++20 coroutine) that the engine steps once per frame.
// Inside one, `co_await WaitSeconds{2.0f}` waits that long in game time (it stands still
// while the time scale is 0), `co_await until` (a named WaitUntil) waits until its
// condition is true, and
// `co_await NextFrame{}` waits for the next frame. Start one with Behaviour::startRoutine
// or Engine::startRoutine; its first step runs at once.
struct WaitSeconds {
    float seconds;
};
// Await a named WaitUntil (`WaitUntil ready{[req] { return req->done(); }}; co_await ready;`):
// g++ 12 frees the temporaries of a co_await expression twice when the routine is
// destroyed while it waits there, so awaiting a temporary one does not compile.
struct WaitUntil {
    std::function<bool()> condition;
};
struct NextFrame {};

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Time, Condition };
        Wait wait = Wait::None;
        double seconds = 0.0;  // for Wait::Time: game time still to wait, set by the engine
        double until = 0.0;    // for Wait::Time: game time at which the wait ends
        std::function<bool()> condition;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Time;
            seconds = w.seconds;
            until = -1.0;  // the engine turns `seconds` into a deadline when it next looks
            return {};
        }
        std::suspend_always await_transform(WaitUntil& w) {
            wait = Wait::Condition;
            condition = std::move(w.condition);
            return {};
        }
        void await_transform(WaitUntil&&) = delete;
        std::suspend_always await_transform(NextFrame) {
            wait = Wait::None;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};
