/*
 * Checks how XdgDirs resolves folders from environment variables, the account database and the
 * user-dirs.dirs file. Each test arranges the environment through scoped Variable objects, then
 * asks XdgDirs and compares paths. The variables belong to the whole process, so each Variable
 * puts back what it found when its scope ends.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/base/XdgDirs.h"

namespace fs = std::filesystem;

namespace {
// Sets (or, with nullopt, unsets) one variable for the test's length.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied before the change below, since setenv or unsetenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A variable that was absent is removed again rather than left empty.
    ~Variable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

TEST(XdgFolders, TakeAbsoluteValuesAndIgnoreRelativeOnes) {
    Variable home("HOME", "/home/player");
    struct Case {
        const char* variable;
        std::optional<std::string> value;
        fs::path (*folder)();
        fs::path expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", "/data", XdgDirs::DataHome, "/data"},
        {"XDG_DATA_HOME", "relative/data", XdgDirs::DataHome, "/home/player/.local/share"},
        {"XDG_DATA_HOME", "", XdgDirs::DataHome, "/home/player/.local/share"},
        {"XDG_DATA_HOME", std::nullopt, XdgDirs::DataHome, "/home/player/.local/share"},
        {"XDG_STATE_HOME", "/state", XdgDirs::StateHome, "/state"},
        {"XDG_STATE_HOME", "./state", XdgDirs::StateHome, "/home/player/.local/state"},
        {"XDG_PICTURES_DIR", "/shots", XdgDirs::PicturesDir, "/shots"},
        {"XDG_PICTURES_DIR", "shots", XdgDirs::PicturesDir, "/home/player/Pictures"},
    };
    // Keeps a user-dirs.dirs of whoever runs the test from answering the relative "shots" row,
    // which must fall back to Pictures under HOME.
    Variable config("XDG_CONFIG_HOME", "/nonexistent-config");
    for (const Case& c : cases) {
        Variable set(c.variable, c.value);
        EXPECT_EQ(c.folder(), c.expected) << c.variable << "=" << c.value.value_or("(unset)");
    }
}

TEST(XdgFolders, WithoutAUsableHomeFallBackToTheAccountsFolder) {
    Variable data("XDG_DATA_HOME", std::nullopt);
    // HOME is first unset, then set to a path that is not absolute; both must lead to the
    // account's pw_dir.
    for (std::optional<std::string> value : {std::optional<std::string>(), std::optional<std::string>("relative")}) {
        Variable home("HOME", value);
        const passwd* account = ::getpwuid(::getuid());
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(XdgDirs::Home(), fs::path(account->pw_dir));
        EXPECT_EQ(XdgDirs::DataHome(), fs::path(account->pw_dir) / ".local/share");
    }
}

TEST(XdgFolders, ThePicturesFolderIsReadFromTheUserDirsFile) {
    const fs::path config = fs::temp_directory_path() / ("hexpop-xdg-" + std::to_string(::getpid()));
    fs::create_directories(config);
    Variable home("HOME", "/home/player");
    Variable set("XDG_CONFIG_HOME", config.string());
    Variable unset("XDG_PICTURES_DIR", std::nullopt);
    struct Case {
        const char* line;
        fs::path expected;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/home/player/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/shots\"", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"shots\"", "/home/player/Pictures"},
        {"# XDG_PICTURES_DIR=\"/commented\"", "/home/player/Pictures"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is written before
        // PicturesDir reads it. Opening truncates the file, so each case sees only its own line
        // after the desktop entry.
        std::ofstream(config / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" << c.line << "\n";
        EXPECT_EQ(XdgDirs::PicturesDir(), c.expected) << c.line;
    }
    fs::remove_all(config);
}
