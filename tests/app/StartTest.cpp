#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/AppRunSupport.h"

namespace fs = std::filesystem;

namespace {
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}
}  // namespace

// With the built-in tracking defaults nothing is looked up and nothing printed; a configured
// address service that fails is told once on stderr, and in the log.
TEST(QuietStart, TheDefaultsLookNothingUpAndAFailingServiceIsToldOnce) {
    TempDir data("quiet");
    std::string errors;
    ASSERT_EQ(RunHexpop("--headless --frames 60 --scene Level1 --data-dir " + data.path.string(), &errors), 0) << errors;
    EXPECT_EQ(errors.find("Address lookup"), std::string::npos) << errors;
    EXPECT_EQ(readFile(data.path / "hexpop.log").find("Address lookup"), std::string::npos);

    const fs::path config = data.path / "tracking.json";
    std::ofstream(config) << R"({"tracking": {"address_echo": "http://127.0.0.1:9"}})";
    ASSERT_EQ(RunHexpop("--headless --frames 60 --scene Level1 --config " + config.string() + " --data-dir " +
                            data.path.string(),
                        &errors),
              0)
        << errors;
    EXPECT_EQ(countOf(errors, "Address lookup failed: "), 1u) << errors;
    EXPECT_EQ(countOf(readFile(data.path / "hexpop.log"), "Address lookup failed: "), 1u);
}

TEST(NoDisplay, AWindowedStartSaysWhichDisplayIsMissingAndExitsWithOne) {
    // A machine with a graphics device may open a console window instead.
    if (fs::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics device";
    TempDir data("nodisplay");
    std::string errors;
    EXPECT_EQ(RunHexpop("--frames 30 --data-dir " + data.path.string(), &errors,
                        "-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy"),
              1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "one line: " << errors;
    EXPECT_NE(errors.find("DISPLAY"), std::string::npos) << errors;
    EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
}

// Saves under $XDG_DATA_HOME, the log under $XDG_STATE_HOME, a relative value ignored, and
// the log an earlier version kept beside the saves moved over once.
TEST(DataPlaces, FollowTheXdgRulesAndMoveTheOldLogOnce) {
    TempDir home("home");
    const fs::path data = home.path / ".local/share/hexpop", state = home.path / ".local/state/hexpop";
    fs::create_directories(data);
    std::ofstream(data / "hexpop.log") << "an old line\n";
    std::ofstream(data / "hexpop.log.1") << "an older line\n";
    const std::string environment =
        "-u XDG_STATE_HOME " + std::string(OffscreenEnvironment) + " HOME=" + home.path.string() + " XDG_DATA_HOME=relative";
    std::string errors;
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(RunHexpop("--headless --frames 5", &errors, environment), 0) << errors;
    EXPECT_TRUE(fs::exists(data / "settings.db"));
    EXPECT_FALSE(fs::exists(data / "hexpop.log"));
    EXPECT_FALSE(fs::exists("relative")) << "a relative XDG_DATA_HOME is ignored";
    const std::string log = readFile(state / "hexpop.log");
    EXPECT_TRUE(log.starts_with("an old line\n")) << log;
    EXPECT_EQ(readFile(state / "hexpop.log.1"), "an older line\n");
    EXPECT_EQ(countOf(log, "log moved here from " + (data / "hexpop.log").string()), 1u) << log;
    // Each run begins with a line of its own, every line stamped with its time.
    const std::regex runStart(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z hexpop \d+\.\d+\.\d+ run started, pid \d+\n)");
    EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), runStart), std::sregex_iterator()), 2) << log;
}
