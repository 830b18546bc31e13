#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Settings.h"
#include "platform/store/SqliteSettingsStorage.h"
#include "support/LogCapture.h"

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
        auto s = OpenSqliteSettings(file);
        EXPECT_FALSE(s->hasKey("LevelLock"));
        EXPECT_EQ(s->getInt("LevelLock", 1), 1);
        s->setInt("LevelLock", 37);
        s->setInt("LevelLock", 38);
        s->setInt("Beaconized", -5);
    }
    auto s = OpenSqliteSettings(file);
    EXPECT_TRUE(s->hasKey("LevelLock"));
    EXPECT_EQ(s->getInt("LevelLock", 1), 38);
    EXPECT_EQ(s->getInt("Beaconized"), -5);
}

TEST_F(SettingsStore, KeysAreDataNotSql) {
    auto s = OpenSqliteSettings(file);
    const std::string nasty = "x'); DROP TABLE settings; --";
    s->setInt(nasty, 7);
    EXPECT_EQ(s->getInt(nasty), 7);
    s->setInt("plain", 1);
    EXPECT_EQ(s->getInt("plain"), 1);
}

// A kill at any point keeps each committed group whole and loses only what no commit
// acknowledged: the clear and its count are never seen apart.
TEST_F(SettingsStore, AKillKeepsEveryAcknowledgedGroupWholeAndNoHalfGroup) {
    {
        auto s = OpenSqliteSettings(file);
        s->setInts({{"LevelCleared", 8}, {"LevelClearedCount", 3}});
    }
    for (bool acknowledged : {false, true}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto s = OpenSqliteSettings(file);
            s->setInts({{"LevelCleared", 9}, {"LevelClearedCount", 4}});
            if (acknowledged && !s->commit()) ::_exit(3);
            ::kill(::getpid(), SIGKILL);  // no destructor, no orderly close
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << acknowledged;
        auto s = OpenSqliteSettings(file);
        EXPECT_EQ(s->getInt("LevelCleared"), acknowledged ? 9 : 8) << acknowledged;
        EXPECT_EQ(s->getInt("LevelClearedCount"), acknowledged ? 4 : 3) << acknowledged;
    }
}

// A long run's log is copied into the file and started over on the checkpointer's thread
// while the commits go on; a commit that meets a checkpoint is put off whole, and every
// value kept reads back after a reopen.
TEST_F(SettingsStore, ALongRunsLogIsCheckpointedBesideItsCommitsAndLosesNothing) {
    auto opened = SqliteSettingsStorage::Open(file, SqliteSettingsStorage::DefaultLockWait);
    ASSERT_TRUE(opened.storage);
    constexpr int Commits = 3000, Keys = 40;
    for (int i = 0; i < Commits; ++i) {
        SettingsStorage::Values batch{{"Key" + std::to_string(i % Keys), i}, {"Last", i}};
        SettingsStorage::Failure failure;
        while ((failure = opened.storage->commit(batch, false)) == SettingsStorage::Failure::Deferred) {
        }
        ASSERT_EQ(failure, SettingsStorage::Failure::None) << "commit " << i;
    }
    EXPECT_GT(opened.storage->checkpoints(), 0);
    // Without checkpoints the log would hold a page per commit.
    EXPECT_LT(fs::file_size(dir / "settings.db-wal"), Commits / 3 * 4096u);
    opened.storage.reset();
    auto s = OpenSqliteSettings(file);
    EXPECT_EQ(s->getInt("Last"), Commits - 1);
    for (int k = 0; k < Keys; ++k) EXPECT_EQ(s->getInt("Key" + std::to_string(k)), Commits - Keys + k) << k;
}

TEST_F(SettingsStore, IsReadableByItsOwnerOnly) {
    { OpenSqliteSettings(file)->setInt("LevelLock", 2); }
    for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
        if (!fs::exists(dir / name)) continue;
        auto others = fs::status(dir / name).permissions() & (fs::perms::group_all | fs::perms::others_all);
        EXPECT_EQ(others, fs::perms::none) << name;
    }
}

namespace {
// Another process's connection holding the store: `reads` also keeps readers out.
struct OtherConnection {
    sqlite3* db = nullptr;
    OtherConnection(const fs::path& file, bool reads) {
        sqlite3_open(file.c_str(), &db);
        if (reads) sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, reads ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "UPDATE settings SET value = value WHERE key = ''", nullptr, nullptr, nullptr);
    }
    ~OtherConnection() {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

std::vector<std::string> LogOf(const std::function<void()>& run) {
    LogCapture log;
    run();
    log.stop();
    return log.lines;
}
}  // namespace

TEST_F(SettingsStore, AStoreLockedPastTheWaitIsLeftAloneAndKeepsEveryKey) {
    { OpenSqliteSettings(file)->setInts({{"LevelLock", 7}, {"LevelCleared", 8}, {"Installed", 1}}); }
    auto lines = LogOf([&] {
        OtherConnection holder(file, true);
        auto s = OpenSqliteSettings(file, std::chrono::milliseconds(50));
        EXPECT_EQ(s->getInt("LevelLock", 1), 1);
        s->setInt("LevelCleared", 0);
    });
    EXPECT_EQ(lines.size(), 1u);
    for (auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    auto s = OpenSqliteSettings(file);
    EXPECT_EQ(s->getInt("LevelLock"), 7);
    EXPECT_EQ(s->getInt("LevelCleared"), 8);
    EXPECT_EQ(s->getInt("Installed"), 1);
}

TEST_F(SettingsStore, WritesALockRefusesAreReadBackAndWrittenOnceTheLockIsGone) {
    auto s = OpenSqliteSettings(file);
    s->setInt("LevelLock", 3);
    ASSERT_TRUE(s->commit());
    std::vector<std::string> lines;
    {
        OtherConnection holder(file, false);
        lines = LogOf([&] {
            for (int frame = 0; frame < 3 * Settings::RetryEveryCommits; ++frame) {
                s->setInt("LevelLock", 4 + frame);
                EXPECT_FALSE(s->commit());
            }
        });
        EXPECT_EQ(s->getInt("LevelLock"), 3 + 3 * Settings::RetryEveryCommits);
    }
    EXPECT_EQ(lines.size(), 1u);
    bool written = false;
    for (int frame = 0; frame <= Settings::RetryEveryCommits && !written; ++frame) written = s->commit();
    EXPECT_TRUE(written);
    EXPECT_EQ(OpenSqliteSettings(file)->getInt("LevelLock"), 3 + 3 * Settings::RetryEveryCommits);
}

// Only what SQLite calls damaged is set aside; a store that cannot be made at all is an
// error naming its directory, leaving nothing behind.
TEST_F(SettingsStore, AFreshStoreOnAFullDiskIsAnErrorNamingTheDirectory) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            auto s = OpenSqliteSettings(file);
        } catch (const SettingsStoreError& e) {
            ::_exit(std::string(e.what()).find(dir.string()) != std::string::npos ? 0 : 4);
        }
        ::_exit(5);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SettingsStore, ACorruptDatabaseIsSetAsideAndAFreshOneUsed) {
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(4096, 'z');
    }
    LogCapture log;
    auto s = OpenSqliteSettings(file);
    log.stop();
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(s->getInt("LevelLock", 1), 1);
    s->setInt("LevelLock", 3);
    EXPECT_EQ(s->getInt("LevelLock"), 3);
    int asides = 0;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) ++asides;
    EXPECT_EQ(asides, 1);
}
