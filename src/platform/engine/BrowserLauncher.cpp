#include "platform/engine/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/base/Log.h"

extern char** environ;

bool LaunchBrowser(const std::string& url) {
    // An argument vector, never a shell, so the address cannot become a command.
    char program[] = "xdg-open";
    std::string address = url;
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        Log::Write("could not start xdg-open to open a web page");
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
