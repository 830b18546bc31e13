#include "platform/base/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

double bootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The process's start in seconds of CLOCK_BOOTTIME: the 22nd field of /proc/self/stat, in
// clock ticks. The second field (the command's name) may hold spaces and parentheses, so
// the count starts after its closing parenthesis. Without /proc, the first call's time.
double startSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = stat.rfind(')');
    long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (close != std::string::npos && ticksPerSecond > 0) {
        std::istringstream fields(stat.substr(close + 1));
        std::string field;
        // Fields 3 to 21, then the start time.
        for (int i = 3; i <= 21 && fields >> field; ++i) {
        }
        unsigned long long ticks = 0;
        if (fields >> ticks) return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
    }
    return bootSeconds();
}

}  // namespace

double SecondsSinceProcessStart() {
    static const double start = startSeconds();
    return bootSeconds() - start;
}
