/*
 * Works out the user's folders afresh at each call, from the environment, the password database
 * and, for pictures, user-dirs.dirs. An empty path means "not found" and is passed up from helper
 * to caller. The folders returned are neither created nor checked for existence.
 */
#include "platform/base/XdgDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
// The variable's value when it is an absolute path.
fs::path absoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return {};
    return value;
}

fs::path underHome(const char* variable, const fs::path& fallback) {
    if (fs::path set = absoluteFrom(variable); !set.empty()) return set;
    fs::path home = XdgDirs::Home();
    // An empty home must not be joined: the result would be the bare fallback, a relative path
    // that depends on the working directory.
    return home.empty() ? fs::path() : home / fallback;
}

// user-dirs.dirs holds shell-like lines, XDG_PICTURES_DIR="$HOME/Pictures" or
// XDG_PICTURES_DIR="/absolute/path"; anything else is not taken.
fs::path picturesFromUserDirs(const fs::path& home) {
    fs::path config = underHome("XDG_CONFIG_HOME", ".config");
    if (config.empty()) return {};
    std::ifstream in(config / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(key) || !line.ends_with('"')) continue;
        // The key ends with the opening quote, so dropping it and the last character leaves the
        // bare value: "$HOME/Pics" in quotes becomes <home>/Pics. If the line's only quote is the
        // key's own, the length wraps round to npos and the value is empty, so neither test below
        // takes it.
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME/")) return home / value.substr(6);
        if (value.starts_with('/')) return value;
    }
    return {};
}
}  // namespace

namespace XdgDirs {
fs::path Home() {
    if (fs::path home = absoluteFrom("HOME"); !home.empty()) return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && account->pw_dir[0] == '/')
        return account->pw_dir;
    return {};
}

fs::path DataHome() { return underHome("XDG_DATA_HOME", ".local/share"); }

fs::path StateHome() { return underHome("XDG_STATE_HOME", ".local/state"); }

fs::path PicturesDir() {
    if (fs::path set = absoluteFrom("XDG_PICTURES_DIR"); !set.empty()) return set;
    fs::path home = Home();
    if (home.empty()) return {};
    if (fs::path listed = picturesFromUserDirs(home); !listed.empty()) return listed;
    return home / "Pictures";
}
}  // namespace XdgDirs
