#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/AppRunSupport.h"

namespace fs = std::filesystem;

namespace {
std::string TextOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

unsigned ModeOf(const fs::path& path) {
    struct stat seen {};
    ::stat(path.c_str(), &seen);
    return seen.st_mode & 07777;
}
}  // namespace

// An output that would land on another output or on an input is refused before anything
// is made: no data directory, and the input as it was.
TEST(Outputs, OnesThatCollideWithEachOtherOrAnInputAreRefusedBeforeAnythingIsMade) {
    TempDir dir("outputs-collide");
    const fs::path script = dir.path / "script.txt", config = dir.path / "config.json";
    std::ofstream(script) << "10 key escape\n";
    std::ofstream(config) << "{}";
    const std::string run = " --headless --frames 5 --data-dir " + (dir.path / "data").string();
    struct Case {
        std::string args, named;
    };
    const Case cases[] = {
        {"--trace " + (dir.path / "x").string() + " --record " + (dir.path / "x").string(), "name the same file"},
        {"--trace " + (dir.path / "x").string() + " --record " + (dir.path / "." / "x").string(), "name the same file"},
        {"--input " + script.string() + " --record " + script.string(), "is also read as --input"},
        {"--replay " + script.string() + " --trace " + script.string(), "is also read as --replay"},
        {"--config " + config.string() + " --screenshot " + config.string(), "is also read as --config"},
        {"--scene NoSuchScene --trace " + (dir.path / "t").string(), "NoSuchScene"},
        {"--record /proc/nowhere/r.txt", "--record"},
        {"--trace /proc/nowhere/t.txt", "--trace"},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_EQ(RunHexpop(c.args + run, &errors), 2) << c.args;
        EXPECT_NE(errors.find(c.named), std::string::npos) << errors;
        EXPECT_EQ(LineCount(errors), 1) << errors;
        EXPECT_FALSE(fs::exists(dir.path / "data")) << c.args;
        EXPECT_FALSE(fs::exists(dir.path / "t")) << c.args;
    }
    EXPECT_EQ(TextOf(script), "10 key escape\n");
    std::string errors;
    EXPECT_EQ(RunHexpop("--trace /dev/null --record /dev/null" + run, &errors), 0) << errors;
}

// A write that fails is never a success: the trace's first line fails while the game runs
// (exit 1), the recording's header before anything is played (exit 2); each says so.
TEST(Outputs, AFailedWriteIsReportedNamingTheFile) {
    TempDir dir("outputs-full");
    for (auto [flag, code] : {std::pair{"--trace", 1}, std::pair{"--record", 2}}) {
        std::string errors;
        EXPECT_EQ(RunHexpop(std::string("--headless --autoplay --frames 300 ") + flag + " /dev/full --data-dir " +
                                (dir.path / flag).string(),
                            &errors),
                  code)
            << flag;
        EXPECT_NE(errors.find(std::string("hexpop: ") + flag + ": cannot write /dev/full (No space left on device)"),
                  std::string::npos)
            << errors;
    }
}

// A killed recording keeps all but its last second, and its replay stops at its last line.
TEST(Outputs, AKilledRecordingKeepsItsPlayAndItsReplayEnds) {
    TempDir dir("outputs-killed");
    const fs::path recording = dir.path / "r.txt";
    pid_t game = ::fork();
    if (game == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::execl(HEXPOP_BINARY, HEXPOP_BINARY, "--headless", "--autoplay", "--record", recording.c_str(),
                "--data-dir", (dir.path / "a").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Autoplay presses through the menus in its first seconds of play; wait until the
    // recording holds such lines past its header, then kill.
    for (int i = 0; i < 6000 && LineCount(TextOf(recording)) < 12; ++i) ::usleep(10'000);
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    const std::string text = TextOf(recording);
    ASSERT_GE(LineCount(text), 12) << text;
    EXPECT_EQ(text.find(" end\n"), std::string::npos);
    std::string errors;
    EXPECT_EQ(RunHexpop("--headless --replay " + recording.string() + " --data-dir " + (dir.path / "b").string(), &errors), 0)
        << errors;
}

// One game per data directory: a second one says which and exits 2, touching nothing.
TEST(DataDirectory, ASecondGameOnTheSameDirectoryIsRefused) {
    TempDir dir("data-locked");
    const fs::path lockFile = dir.path / "hexpop.lock";
    int held = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    std::string errors;
    EXPECT_EQ(RunHexpop("--headless --frames 5 --data-dir " + dir.path.string(), &errors), 2);
    EXPECT_NE(errors.find(dir.path.string() + " is in use by another hexpop"), std::string::npos) << errors;
    EXPECT_EQ(LineCount(errors), 1) << errors;
    EXPECT_FALSE(fs::exists(dir.path / "settings.db"));
    ::close(held);
    EXPECT_EQ(RunHexpop("--headless --frames 5 --data-dir " + dir.path.string(), &errors), 0) << errors;
}

// A new directory is the player's alone; an existing one keeps its rights (it may be
// shared, like /tmp), and none of our files in it is written through a symbolic link.
TEST(DataDirectory, KeepsAnExistingDirectorysRightsAndFollowsNoLinks) {
    TempDir dir("data-rights");
    const fs::path shared = dir.path / "shared", fresh = dir.path / "fresh", target = dir.path / "target";
    fs::create_directories(shared);
    ::chmod(shared.c_str(), 01777);
    std::string errors;
    ASSERT_EQ(RunHexpop("--headless --frames 5 --data-dir " + shared.string(), &errors), 0) << errors;
    EXPECT_EQ(ModeOf(shared), 01777u);
    ASSERT_EQ(RunHexpop("--headless --frames 5 --data-dir " + fresh.string(), &errors), 0) << errors;
    EXPECT_EQ(ModeOf(fresh), 0700u);

    for (const char* name : {"settings.db", "hexpop.log", "device-id", ".write-test"}) {
        const fs::path linked = dir.path / (std::string("linked") + name);
        fs::create_directories(linked);
        std::ofstream(target) << "precious";
        ::chmod(target.c_str(), 0644);
        fs::create_symlink(target, linked / name);
        int code = RunHexpop("--headless --frames 5 --data-dir " + linked.string(), &errors);
        EXPECT_EQ(TextOf(target), "precious") << name;
        EXPECT_EQ(ModeOf(target), 0644u) << name;
        if (std::string(name) == ".write-test") {
            EXPECT_EQ(code, 0) << errors;  // a leftover probe is ours to remove
        } else {
            EXPECT_EQ(code, 2) << name;
            EXPECT_NE(errors.find(std::string(name) + " is a symbolic link"), std::string::npos) << errors;
            EXPECT_EQ(LineCount(errors), 1) << errors;
        }
    }
}
