/*
 * Starts child processes with their stdout and stderr on pipes and serves them all from one thread
 * with a single poll loop. RunAll tops up the running set, waits for output, passes on complete
 * stdout lines, and then reaps the workers whose pipes have both closed. The callbacks run inside
 * that loop, so a slow one holds up reading from every worker. Any exception, from a callback too,
 * stops the remaining workers before it reaches the caller.
 */
#include "tools/ReportWorkers.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace ReportWorkers {
namespace {
// What a failed worker's message keeps of its stderr.
constexpr std::size_t ErrorTail = 2000;

// One running child. `pending` holds stdout text whose newline has not come yet, `errors` the
// latest part of its stderr.
struct Worker {
    int id = 0;
    std::string name;
    pid_t pid = -1;
    int out = -1;  // its stdout
    int err = -1;  // its stderr
    std::string pending;
    std::string errors;
};

// The -1 marks the pipe as finished: poll skips negative descriptors, and closing again does
// nothing.
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Returns a started worker holding the read ends, or throws with both pipes closed. The parent
// gives up its write ends after the start, since a read would never see the end of the output
// while they stay open.
Worker spawn(const std::string& program, const Job& job) {
    int out[2], err[2];
    if (::pipe(out) != 0) throw std::runtime_error(std::string("cannot start a report worker: ") + std::strerror(errno));
    if (::pipe(err) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        throw std::runtime_error(std::string("cannot start a report worker: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // File actions run in the order added, so the child drops the original descriptors only after
    // copying them to stdout and stderr.
    for (int fd : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), job.args.begin(), job.args.end());
    std::vector<char*> cargs;
    // These pointers lead into the strings of `argv`, which must be complete by now and outlive
    // the spawn call.
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    Worker w;
    w.id = job.id;
    w.name = job.name;
    // posix_spawn returns its error number instead of setting errno, so the message below uses
    // `failed`.
    int failed = ::posix_spawn(&w.pid, program.c_str(), &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    w.out = out[0];
    w.err = err[0];
    if (failed != 0) {
        closeFd(w.out);
        closeFd(w.err);
        throw std::runtime_error("cannot start a report worker (" + program + "): " + std::strerror(failed));
    }
    return w;
}

// Reads what is there; false once the pipe is closed.
bool drain(int fd, std::string& into) {
    char buffer[4096];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // An interrupted or empty read says nothing about the pipe's end, so it counts as still open.
    // At most 4096 bytes are taken per call; the next poll reports the rest.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string statusText(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Expects workers not yet waited for: a reaped process id may already belong to another process.
// Waiting for each one leaves no zombies.
void stopAll(std::vector<Worker>& running) {
    for (Worker& w : running) {
        ::kill(w.pid, SIGTERM);
        closeFd(w.out);
        closeFd(w.err);
        ::waitpid(w.pid, nullptr, 0);
    }
    running.clear();
}
}  // namespace

void RunAll(const std::string& program, const std::vector<Job>& jobs, int parallel, const Callbacks& callbacks) {
    std::vector<Worker> running;
    std::size_t next = 0;
    try {
        while (next < jobs.size() || !running.empty()) {
            // A `parallel` of 0 or less still runs one worker at a time, otherwise the loop would
            // never advance.
            while (next < jobs.size() && static_cast<int>(running.size()) < std::max(1, parallel))
                running.push_back(spawn(program, jobs[next++]));
            // Rebuilt every round with two entries per worker, so worker i has its stdout at 2i
            // and its stderr at 2i + 1. Closed pipes keep their place as -1. `running` must not
            // change until the entries have been read.
            std::vector<pollfd> fds;
            for (const Worker& w : running)
                for (int fd : {w.out, w.err}) fds.push_back(pollfd{fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
                throw std::runtime_error(std::string("report workers: poll failed: ") + std::strerror(errno));
            for (std::size_t i = 0; i < running.size(); ++i) {
                Worker& w = running[i];
                // A closed pipe with nothing left may report only POLLHUP; the read is still
                // needed to find its end.
                if (w.out >= 0 && (fds[2 * i].revents & (POLLIN | POLLHUP | POLLERR))) {
                    if (!drain(w.out, w.pending)) closeFd(w.out);
                    // One read may hold several lines or part of one: "ab\ncd" hands on "ab" and
                    // keeps "cd" for the next read.
                    for (std::size_t end; (end = w.pending.find('\n')) != std::string::npos;) {
                        callbacks.line(w.id, w.pending.substr(0, end));
                        w.pending.erase(0, end + 1);
                    }
                }
                if (w.err >= 0 && (fds[2 * i + 1].revents & (POLLIN | POLLHUP | POLLERR))) {
                    if (!drain(w.err, w.errors)) closeFd(w.err);
                    // Cut back to 2000 bytes only once past 4000, so a chatty worker's memory
                    // stays bounded without trimming on every read.
                    if (w.errors.size() > 2 * ErrorTail) w.errors.erase(0, w.errors.size() - ErrorTail);
                }
            }
            // A worker is done once both its pipes are closed.
            for (auto it = running.begin(); it != running.end();) {
                if (it->out >= 0 || it->err >= 0) {
                    ++it;
                    continue;
                }
                int status = 0;
                ::waitpid(it->pid, &status, 0);
                // Text left without a final newline counts as failure even with exit code 0, as
                // the last line may be cut short.
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !it->pending.empty()) {
                    std::string tail = it->errors.size() > ErrorTail ? it->errors.substr(it->errors.size() - ErrorTail)
                                                                     : it->errors;
                    std::string message = "report worker for " + it->name + " failed (" +
                                          statusText(status) + ")";
                    if (!tail.empty()) message += ":\n" + tail;
                    // Removed before throwing, so stopAll does not signal or wait for a process
                    // already reaped.
                    it = running.erase(it);
                    throw std::runtime_error(message);
                }
                // The id is copied because the erase destroys the worker, and the erase comes
                // first in case the callback throws.
                int id = it->id;
                it = running.erase(it);
                callbacks.finished(id);
            }
        }
    } catch (...) {
        stopAll(running);
        throw;
    }
}

int CoreCount() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::string SelfPath() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("hexpop") : self.string();
}

}  // namespace ReportWorkers
