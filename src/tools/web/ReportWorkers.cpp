#include "tools/ReportWorkers.h"

#include <stdexcept>

// A page starts no processes: the level report is a desktop tool, and the page never asks
// for it.
namespace ReportWorkers {

void RunAll(const std::string&, const std::vector<Job>& jobs, int, const Callbacks&) {
    if (!jobs.empty()) throw std::runtime_error("the level report runs only in the desktop game");
}

int CoreCount() { return 1; }

std::string SelfPath() { return "hexpop"; }

}  // namespace ReportWorkers
