#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The environment RunHexpop gives the binary: no display and no sound device needed.
constexpr const char* OffscreenEnvironment = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

// Runs the real hexpop binary with `args` (a shell-quoted string) under `environment` (what
// `env` takes: "-u NAME" words, then "NAME=VALUE" ones) and returns its exit code, with its stderr
// in `errors`.
inline int RunHexpop(const std::string& args, std::string* errors = nullptr,
                     const std::string& environment = OffscreenEnvironment) {
    std::string command = "env " + environment + " " + HEXPOP_BINARY + " " + args + " 2>&1 1>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    int status = ::pclose(pipe);
    if (errors) *errors = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh, empty folder under the temp directory, removed when the holder goes.
struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("hexpop-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// The log's lines as the game wrote them: without the time each line starts with, and
// without the run-start line (it names the process).
inline std::string LogWithoutStamps(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    std::istringstream lines(whole.str());
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        const std::string said = line.substr(line.find(' ') + 1);
        if (said.find(" run started, pid ") == std::string::npos) text += said + "\n";
    }
    return text;
}
