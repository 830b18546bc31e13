#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/StopSignals.h"

namespace {
// Runs `check` in a child of its own (signal dispositions are the whole process's) and
// returns its exit code: 0 when every condition held, else the number of the first that
// failed; -1 when a signal ended it.
int InAChild(void (*prepare)(), int (*check)()) {
    pid_t child = ::fork();
    if (child == 0) {
        prepare();
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

// Under nohup SIGHUP stays ignored; SIGTERM is still caught, and names itself.
TEST(StopSignals, AnInheritedIgnoreOfSighupIsKept) {
    int code = InAChild([] { ::signal(SIGHUP, SIG_IGN); },
                        [] {
                            CatchStopSignals();
                            ::raise(SIGHUP);
                            if (StopSignalled()) return 1;
                            ::raise(SIGTERM);
                            if (!StopSignalled()) return 2;
                            return std::string(StopSignalName()) == "SIGTERM" ? 0 : 3;
                        });
    EXPECT_EQ(code, 0);
}

// The first signal caught is the one named; the same one again ends the process.
TEST(StopSignals, TheFirstIsKeptAndASecondOfItsKindEndsTheProcess) {
    int code = InAChild([] {},
                        [] {
                            CatchStopSignals();
                            ::raise(SIGHUP);
                            ::raise(SIGINT);
                            if (std::string(StopSignalName()) != "SIGHUP") return 1;
                            ::raise(SIGHUP);
                            return 2;
                        });
    EXPECT_EQ(code, -1);
}

// A write past the file-size limit fails with EFBIG, as a full disk's would, and the
// process goes on to report it.
TEST(StopSignals, AWritePastTheFileSizeLimitFailsInsteadOfKilling) {
    int code = InAChild([] {},
                        [] {
                            FailWritesPastTheFileSizeLimit();
                            rlimit limit{16, 16};
                            ::setrlimit(RLIMIT_FSIZE, &limit);
                            std::string path = std::filesystem::temp_directory_path() /
                                               ("hexpop-fsize-" + std::to_string(::getpid()));
                            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                            std::vector<char> bytes(64, 'x');
                            ssize_t first = ::write(fd, bytes.data(), bytes.size());
                            ssize_t second = ::write(fd, bytes.data(), bytes.size());
                            int error = errno;
                            ::close(fd);
                            ::unlink(path.c_str());
                            return first == 16 && second < 0 && error == EFBIG ? 0 : 1;
                        });
    EXPECT_EQ(code, 0);
}
