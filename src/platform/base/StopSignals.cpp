/*
 * The handler stores the first stop signal's number in a flag that StopSignalled() and
 * StopSignalName() read later, so the quitting itself happens in ordinary code, outside the
 * handler.
 */
#include "platform/base/StopSignals.h"

#include <signal.h>

#include <csignal>

namespace {
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    // The first one is the one the log names.
    if (stopSignal == 0) stopSignal = signal;
    // The next one of its kind is not caught.
    std::signal(signal, SIG_DFL);
}

bool inheritedIgnore(int signal) {
    // A null new action makes sigaction report the current one without changing it.
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

struct StopSignal {
    int number;
    const char* name;
};
constexpr StopSignal StopSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
}  // namespace

void CatchStopSignals() {
    sigset_t caught;
    sigemptyset(&caught);
    for (auto [signal, name] : StopSignals) {
        if (signal == SIGHUP && inheritedIgnore(signal)) continue;
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
        // Unblocked only after the loop, once the handlers are in place: a signal already pending
        // arrives at the unblock and would otherwise meet the default action, which ends the
        // process.
        sigaddset(&caught, signal);
    }
    ::sigprocmask(SIG_UNBLOCK, &caught, nullptr);
}

bool StopSignalled() { return stopSignal != 0; }

const char* StopSignalName() {
    for (auto [signal, name] : StopSignals)
        if (signal == stopSignal) return name;
    return "";
}

void FailWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }
