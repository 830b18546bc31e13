/*
 * Counts finished runs and levels and shows them with the elapsed and remaining time. The clock
 * starts when the object is built; runDone and levelDone then advance the counts, and finish ends
 * the bar's line. A terminal gets a redraw at each step, while other output gets a line from
 * levelDone alone.
 */
#include "tools/ReportProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int BarWidth = 30;
}

ReportProgress::ReportProgress(int levels, int runs, bool terminal, std::ostream& out)
    : levels_(levels), runs_(runs), terminal_(terminal), out_(out) {
    if (terminal_) redraw();
}

void ReportProgress::runDone() {
    ++runsDone_;
    if (terminal_) redraw();
}

void ReportProgress::levelDone(const std::string& job) {
    ++levelsDone_;
    if (terminal_)
        redraw();
    else
        out_ << "report: " << job << " done: " << figures() << "\n" << std::flush;
}

void ReportProgress::finish() {
    if (terminal_) out_ << "\n" << std::flush;
}

double ReportProgress::elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

std::string ReportProgress::figures() const {
    double spent = elapsed();
    // Assumes the coming runs take as long as the past ones: 10 of 40 runs in 30 s leave 30 * 30 /
    // 10 = 90 s. The -1 makes Figures say the time is unknown.
    double left = runsDone_ > 0 ? spent * (runs_ - runsDone_) / runsDone_ : -1.0;
    return Figures(levelsDone_, levels_, runsDone_, runs_, spent, left);
}

void ReportProgress::redraw() {
    // Back to the line's start and clear it, so a shorter line leaves nothing behind.
    out_ << "\r\033[K" << Bar(runsDone_, runs_, BarWidth) << " " << figures() << std::flush;
}

std::string ReportProgress::Figures(int levelsDone, int levels, int runsDone, int runs, double elapsed,
                                    double remaining) {
    return std::to_string(levelsDone) + "/" + std::to_string(levels) + " levels, " + std::to_string(runsDone) + "/" +
           std::to_string(runs) + " runs, " + Duration(elapsed) + " elapsed, " +
           (remaining < 0.0 ? std::string("time left unknown") : "about " + Duration(remaining) + " left");
}

std::string ReportProgress::Bar(int runsDone, int runs, int width) {
    // Multiplied in 64 bits before dividing, and rounded down: 7 of 20 runs fill 10 of 30 places.
    // With no runs to do the bar is full.
    int filled = runs > 0 ? static_cast<int>(static_cast<long long>(width) * runsDone / runs) : width;
    filled = std::max(0, std::min(width, filled));
    return "[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(width - filled), '.') + "]";
}

std::string ReportProgress::Duration(double seconds) {
    // Rounding to whole seconds comes before the split, so 59.6 becomes "1:00" and not "0:60".
    long total = std::lround(std::max(0.0, seconds));
    char buffer[32];
    if (total >= 3600)
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld", total / 60, total % 60);
    return buffer;
}
