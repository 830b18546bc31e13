#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/FolderLock.h"

namespace fs = std::filesystem;

// One game per data folder, also after the folder was removed and made again mid-run:
// the running game takes the lock again on the fresh file, and a game that came first
// into the fresh folder keeps it.
TEST(FolderLocking, AFolderMadeAgainIsLockedAgainByTheGameThatHeldIt) {
    const fs::path dir = fs::temp_directory_path() / ("hexpop-lock-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    FolderLock running(dir);
    ASSERT_TRUE(running.held()) << running.error();
    EXPECT_FALSE(FolderLock(dir).held()) << "a second game is kept out";
    EXPECT_TRUE(running.retake()) << "nothing to do while the file is in place";

    fs::remove_all(dir);
    EXPECT_TRUE(running.retake()) << "nothing to lock while the folder is gone";
    fs::create_directories(dir);
    EXPECT_TRUE(running.retake());
    FolderLock second(dir);
    EXPECT_FALSE(second.held()) << "the fresh folder is locked again";
    EXPECT_NE(second.error().find("in use by another hexpop"), std::string::npos) << second.error();

    fs::remove_all(dir);
    fs::create_directories(dir);
    FolderLock first(dir);
    ASSERT_TRUE(first.held());
    EXPECT_FALSE(running.retake()) << "a game that came first into the fresh folder keeps it";
    EXPECT_NE(running.error().find("in use by another hexpop"), std::string::npos) << running.error();
    fs::remove_all(dir);
}
