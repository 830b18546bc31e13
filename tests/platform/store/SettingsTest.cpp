#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/store/Settings.h"

namespace fs = std::filesystem;

namespace {
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        dir = fs::temp_directory_path() / ("hexpop-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "settings.db";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};
}  // namespace

TEST_F(SettingsStore, ValuesSurviveAReopen) {
    {
        Settings s(file);
        EXPECT_FALSE(s.hasKey("LevelLock"));
        EXPECT_EQ(s.getInt("LevelLock", 1), 1);
        s.setInt("LevelLock", 37);
        s.setInt("LevelLock", 38);
        s.setInt("Beaconized", -5);
    }
    Settings s(file);
    EXPECT_TRUE(s.hasKey("LevelLock"));
    EXPECT_EQ(s.getInt("LevelLock", 1), 38);
    EXPECT_EQ(s.getInt("Beaconized"), -5);
}

TEST_F(SettingsStore, KeysAreDataNotSql) {
    Settings s(file);
    const std::string nasty = "x'); DROP TABLE settings; --";
    s.setInt(nasty, 7);
    EXPECT_EQ(s.getInt(nasty), 7);
    s.setInt("plain", 1);
    EXPECT_EQ(s.getInt("plain"), 1);
}

TEST_F(SettingsStore, AWriteSurvivesTheProcessBeingKilled) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Settings s(file);
        s.setInt("LevelCleared", 12);
        ::kill(::getpid(), SIGKILL);  // no destructor, no orderly close
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Settings s(file);
    EXPECT_EQ(s.getInt("LevelCleared"), 12);
}

TEST_F(SettingsStore, ACorruptDatabaseIsSetAsideAndAFreshOneUsed) {
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(4096, 'z');
    }
    std::vector<std::string> lines;
    int id = Log::AddListener([&](std::string_view l) { lines.emplace_back(l); });
    Settings s(file);
    Log::RemoveListener(id);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(s.getInt("LevelLock", 1), 1);
    s.setInt("LevelLock", 3);
    EXPECT_EQ(s.getInt("LevelLock"), 3);
    int asides = 0;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) ++asides;
    EXPECT_EQ(asides, 1);
}
