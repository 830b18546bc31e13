#pragma once
#include <functional>
#include <string>
#include <vector>

// Runs one worker process per job, at most `parallel` at a time, and hands back what each
// writes on stdout line by line as it comes, so runs stay as independent as separate
// launches. A worker's stderr is kept and shown only if it fails.
namespace ReportWorkers {

struct Job {
    int id = 0;                     // handed back with each line
    std::string name;               // for messages: "level 7"
    std::vector<std::string> args;  // the program's arguments, after the program name
};

struct Callbacks {
    std::function<void(int id, const std::string& line)> line;
    std::function<void(int id)> finished;
};

// The program is `program` (normally this very binary). Throws std::runtime_error naming
// the job and its exit status, with the worker's last error lines, when a worker fails
// or cannot start; the other workers are stopped then.
void RunAll(const std::string& program, const std::vector<Job>& jobs, int parallel, const Callbacks& callbacks);

// How many workers the machine can run at once: the cores this process may use.
int CoreCount();

// This binary, for re-running it as a worker.
std::string SelfPath();

}  // namespace ReportWorkers
