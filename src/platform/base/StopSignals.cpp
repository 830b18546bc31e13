#include "platform/base/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    stopSignal = signal;
    // The next one of its kind is not caught.
    std::signal(signal, SIG_DFL);
}
}  // namespace

void CatchStopSignals() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, onStopSignal);
}

bool StopSignalled() { return stopSignal != 0; }
