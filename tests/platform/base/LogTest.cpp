#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace {
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(DebugLog, ALongLogIsMovedAsideWhenOpenedAgain) {
    Log::SetEchoToStderr(false);
    fs::path dir = fs::temp_directory_path() / ("hexpop-log-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto log = dir / "hexpop.log";
    std::ofstream(log) << std::string(Log::MaxFileBytes + 1, 'x');
    ASSERT_TRUE(Log::OpenFile(log));
    Log::Write("fresh");
    Log::Info("quiet");
    Log::CloseFile();
    // Each line in the file carries the time it was written; the text follows as written.
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z fresh\n\S+Z quiet\n)");
    EXPECT_TRUE(std::regex_match(readFile(log), stamped)) << readFile(log);
    EXPECT_EQ(fs::file_size(dir / "hexpop.log.1"), Log::MaxFileBytes + 1);
    fs::remove_all(dir);
}

// A log whose folder is removed mid-run goes on in a fresh file in the same place, the
// folder made again for the player alone, and loses no line after the removal.
TEST(DebugLog, AFileDeletedUnderTheLogStartsAgainInItsPlace) {
    Log::SetEchoToStderr(false);
    fs::path dir = fs::temp_directory_path() / ("hexpop-log-gone-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto log = dir / "hexpop.log";
    ASSERT_TRUE(Log::OpenFile(log));
    Log::Info("before");
    fs::remove_all(dir);
    Log::Info("after the folder went");
    const std::string fresh = readFile(log);
    EXPECT_EQ(fresh.find("before"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("after the folder went"), std::string::npos) << fresh;
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove(log);
    Log::Info("after the file went");
    Log::CloseFile();
    EXPECT_NE(readFile(log).find("after the file went"), std::string::npos) << readFile(log);
    fs::remove_all(dir);
}

TEST(DebugLog, StampsAreUtcToTheMillisecond) {
    EXPECT_EQ(Log::Stamp(0.0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(Log::Stamp(951782400.25), "2000-02-29T00:00:00.250Z");
    // Just short of a whole second stays in that second.
    EXPECT_EQ(Log::Stamp(1798848245.9999), "2027-01-02T00:04:05.999Z");
}
