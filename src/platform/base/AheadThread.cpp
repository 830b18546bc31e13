/*
 * Starts the work on a real thread at construction; the destructor blocks until that work has
 * returned.
 */
#include "platform/base/AheadThread.h"

#include <thread>

struct AheadThread::Running {
    std::thread thread;
};

AheadThread::AheadThread(std::function<void()> work)
    : running_(std::make_unique<Running>(Running{std::thread(std::move(work))})) {}

AheadThread::~AheadThread() { running_->thread.join(); }

bool AheadThread::Runs() { return true; }
