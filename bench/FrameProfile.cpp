/*
 * Runs engine frames one at a time and records what each cost and what happened in it, found by
 * reading counters before and after the frame and comparing them. Scene builds are counted through
 * a hook the constructor sets on the engine, so builds before that go unseen. runFrame appends one
 * record per call, and the reports sort copies or pointers, which leaves the records in run order.
 */
#include "FrameProfile.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "tools/AutoPlayer.h"

namespace {
struct Switches {
    long voluntary = 0;
    long involuntary = 0;
};

// This thread's context switches so far (read outside the timed part of a frame).
Switches switchesNow() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
}

std::string describe(const FrameProfile::Frame& f) {
    std::string what;
    // Joins the parts with commas: a frame that built Level1 and committed reads "built Level1,
    // settings commit".
    auto add = [&](const std::string& part) { what += (what.empty() ? "" : ", ") + part; };
    if (!f.built.empty()) add("built " + f.built);
    if (f.committed) add("settings commit");
    if (f.shot) add("shot choice");
    if (f.waits) add("blocked " + std::to_string(f.waits) + "x");
    if (f.preempted) add("preempted " + std::to_string(f.preempted) + "x");
    return what.empty() ? "play" : what;
}

constexpr std::size_t SlowestPerKind = 3;
constexpr const char* KindNames[] = {"scene build", "shot choice", "settings commit", "other"};

// The result is an index into KindNames, so the order of the names and these numbers must change
// together.
int kindOf(const FrameProfile::Frame& f) {
    if (!f.built.empty()) return 0;
    if (f.shot) return 1;
    if (f.committed) return 2;
    return 3;
}

void printLine(std::ostream& out, const FrameProfile::Frame& f) {
    char line[64];
    std::snprintf(line, sizeof line, "  frame %6ld %9.1f us  ", f.number, f.micros);
    out << line << describe(f) << '\n';
}
}  // namespace

FrameProfile::FrameProfile(Engine& engine, const AutoPlayer& player) : engine_(engine), player_(player) {
    engine.setSceneLoadedHook([this](Engine&) { ++scenesBuilt_; });
}

void FrameProfile::runFrame(double seconds) {
    Frame f;
    f.number = static_cast<long>(frames_.size());
    long builtBefore = scenesBuilt_;
    std::uint64_t batchesBefore = engine_.settings().batchesKept();
    int shotsBefore = player_.shotsFired();
    Switches before = switchesNow();
    auto start = std::chrono::steady_clock::now();
    EngineDriver::runFrame(engine_, seconds);
    f.micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    Switches after = switchesNow();
    // The name is read after the frame, so if several scenes were built in it, only the one active
    // at the end is recorded.
    if (scenesBuilt_ != builtBefore) f.built = engine_.activeSceneName();
    f.committed = engine_.settings().batchesKept() != batchesBefore;
    f.shot = player_.shotsFired() != shotsBefore;
    f.waits = after.voluntary - before.voluntary;
    f.preempted = after.involuntary - before.involuntary;
    frames_.push_back(f);
}

double FrameProfile::percentile(double fraction, bool unpreemptedOnly) const {
    std::vector<double> micros;
    micros.reserve(frames_.size());
    for (const Frame& f : frames_)
        if (!unpreemptedOnly || f.preempted == 0) micros.push_back(f.micros);
    // Without this, size() - 1 below would wrap around and the index would run past an empty
    // vector.
    if (micros.empty()) return 0.0;
    std::sort(micros.begin(), micros.end());
    // With 10 frames, 0.5 gives index 5, the sixth fastest; 1.0 gives 10, which the next line
    // clamps to 9, the slowest.
    auto at = static_cast<std::size_t>(fraction * static_cast<double>(micros.size()));
    return micros[std::min(at, micros.size() - 1)];
}

void FrameProfile::printWorst(std::ostream& out, int count) const {
    std::vector<const Frame*> worst;
    for (const Frame& f : frames_) worst.push_back(&f);
    auto n = std::min<std::size_t>(static_cast<std::size_t>(count), worst.size());
    // Only the first n pointers end up in order, which is all the loop prints; a count above the
    // number of frames lists them all.
    std::partial_sort(worst.begin(), worst.begin() + static_cast<long>(n), worst.end(),
                      [](const Frame* a, const Frame* b) { return a->micros > b->micros; });
    for (std::size_t i = 0; i < n; ++i) printLine(out, *worst[i]);
}

void FrameProfile::printKinds(std::ostream& out) const {
    for (int kind = 0; kind < static_cast<int>(std::size(KindNames)); ++kind) {
        std::vector<const Frame*> of;
        for (const Frame& f : frames_)
            if (kindOf(f) == kind) of.push_back(&f);
        if (of.empty()) continue;
        std::sort(of.begin(), of.end(), [](const Frame* a, const Frame* b) { return a->micros < b->micros; });
        char line[96];
        // For an even number of frames this takes the upper of the two middle ones: of 4, the
        // third fastest.
        std::snprintf(line, sizeof line, "%s: %zu frames, median %.1f us, slowest:\n", KindNames[kind], of.size(),
                      of[of.size() / 2]->micros);
        out << line;
        // The sort is ascending, so the slowest are taken from the back; a kind with fewer than
        // three frames prints what it has.
        for (std::size_t i = 0; i < std::min<std::size_t>(SlowestPerKind, of.size()); ++i)
            printLine(out, *of[of.size() - 1 - i]);
    }
}
