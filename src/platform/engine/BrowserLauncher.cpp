#include "platform/engine/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Translation.h"

bool LaunchBrowser(const std::string& url) {
    // An argument vector, never a shell, so the address cannot become a command.
    char program[] = "xdg-open";
    std::string address = url;
    char* argv[] = {program, address.data(), nullptr};
    // The browser starts in the player's own languages, not the one chosen for the game.
    std::vector<std::string> environment = Translation::PlayersEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, envp.data()) != 0) {
        Log::Write("could not start xdg-open to open a web page");
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
