#pragma once
#include <functional>
#include <memory>

// Runs `work` once on a thread of its own, joined when this is destroyed (so `work` must
// end soon once asked to, through its own flag). In the browser, which has no threads
// here, nothing runs at all: what `work` would have made ahead is made where it is needed.
class AheadThread {
public:
    explicit AheadThread(std::function<void()> work);
    ~AheadThread();
    AheadThread(const AheadThread&) = delete;
    AheadThread& operator=(const AheadThread&) = delete;
    // Whether `work` runs at all here (false in the browser).
    static bool Runs();

private:
    struct Running;
    std::unique_ptr<Running> running_;
};
