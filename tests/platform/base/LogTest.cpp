/*
 * Opens a log one byte over Log::MaxFileBytes and checks that the old text moves to a ".1" file
 * beside it, leaving the new one to start empty.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

TEST(DebugLog, ALongLogIsMovedAsideWhenOpenedAgain) {
    Log::SetEchoToStderr(false);
    fs::path dir = fs::temp_directory_path() / ("hexpop-log-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto log = dir / "hexpop.log";
    std::ofstream(log) << std::string(Log::MaxFileBytes + 1, 'x');
    ASSERT_TRUE(Log::OpenFile(log));
    Log::Write("fresh");
    Log::CloseFile();
    // Five letters of "fresh" plus one byte that Write adds.
    EXPECT_EQ(fs::file_size(log), 6u);
    EXPECT_EQ(fs::file_size(dir / "hexpop.log.1"), Log::MaxFileBytes + 1);
    fs::remove_all(dir);
}
