#include "platform/base/AheadThread.h"

// The page runs on one thread: nothing is made ahead.
struct AheadThread::Running {};

AheadThread::AheadThread(std::function<void()>) {}

AheadThread::~AheadThread() = default;

bool AheadThread::Runs() { return false; }
