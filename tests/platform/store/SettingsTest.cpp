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
    // The process id and the test's name keep parallel runs apart, and the first removal clears
    // what an aborted run with the same id left. With the echo off, log lines still reach the
    // listeners that some tests add.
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

// No commit is called here, so the writes have to reach the file by the time the first object is
// gone. The second write to the same key must win: 38, not 37.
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
    // The key closes a string and a bracket, so pasted into a statement's text it would run as a
    // second statement. It has to be bound as a value.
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
    // The round without a commit goes first, while the file still holds 8 and 3; the acknowledged
    // one then replaces them with 9 and 4. The parent's settings object is closed at the end of
    // each round, so no child inherits an open SQLite connection through fork.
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
        // Proves that the child reached the kill. A refused commit leaves with status 3 instead,
        // which would make the values below meaningless.
        ASSERT_TRUE(WIFSIGNALED(status)) << acknowledged;
        auto s = OpenSqliteSettings(file);
        EXPECT_EQ(s->getInt("LevelCleared"), acknowledged ? 9 : 8) << acknowledged;
        EXPECT_EQ(s->getInt("LevelClearedCount"), acknowledged ? 4 : 3) << acknowledged;
    }
}

namespace {
// Commits `batch` the way a frame does, putting it off while the checkpointer holds it.
SettingsStorage::Failure CommitAsAFrame(SqliteSettingsStorage& storage, const SettingsStorage::Values& batch) {
    SettingsStorage::Failure failure;
    while ((failure = storage.commit(batch, false)) == SettingsStorage::Failure::Deferred) {
    }
    return failure;
}

std::uintmax_t LogSize(const fs::path& dir) { return fs::file_size(dir / "settings.db-wal"); }
}  // namespace

// A long run's log is copied into the file and started over on the checkpointer's thread;
// each commit here waits for the checkpoint it asked for, so the test never races the
// thread. The log stays short, and a log grown long while a reader held it back is cut
// back once it starts over; every value kept reads back after a reopen.
TEST_F(SettingsStore, ALongRunsLogIsStartedOverAndCutBackAndLosesNothing) {
    auto opened = SqliteSettingsStorage::Open(file, SqliteSettingsStorage::DefaultLockWait);
    ASSERT_TRUE(opened.storage);
    SqliteSettingsStorage& storage = *opened.storage;
    constexpr int Commits = 3000, Keys = 40;
    for (int i = 0; i < Commits; ++i) {
        ASSERT_EQ(CommitAsAFrame(storage, {{"Key" + std::to_string(i % Keys), i}, {"Last", i}}),
                  SettingsStorage::Failure::None)
            << "commit " << i;
        storage.settleCheckpoints();
        // Without checkpoints the log would hold a page per commit.
        ASSERT_LE(LogSize(dir), std::uintmax_t(StoreCheckpointer::CheckpointPages + 4) * 4096 + 32 * 1024) << i;
    }
    EXPECT_GT(storage.checkpoints(), Commits / StoreCheckpointer::CheckpointPages / 2);

    // Another reader keeps the log from being copied past its snapshot, so it grows.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM settings", nullptr, nullptr, nullptr);
    constexpr int HeldBack = 600;
    for (int i = 0; i < HeldBack; ++i) {
        ASSERT_EQ(CommitAsAFrame(storage, {{"Held", i}}), SettingsStorage::Failure::None) << "held commit " << i;
        storage.settleCheckpoints();
    }
    ASSERT_GT(LogSize(dir), std::uintmax_t(StoreCheckpointer::LogSizeLimit));
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    ASSERT_EQ(CommitAsAFrame(storage, {{"Held", HeldBack}}), SettingsStorage::Failure::None);
    storage.settleCheckpoints();
    EXPECT_LE(LogSize(dir), std::uintmax_t(StoreCheckpointer::LogSizeLimit));

    opened.storage.reset();
    auto s = OpenSqliteSettings(file);
    EXPECT_EQ(s->getInt("Last"), Commits - 1);
    EXPECT_EQ(s->getInt("Held"), HeldBack);
    for (int k = 0; k < Keys; ++k) EXPECT_EQ(s->getInt("Key" + std::to_string(k)), Commits - Keys + k) << k;
}

TEST_F(SettingsStore, IsReadableByItsOwnerOnly) {
    { OpenSqliteSettings(file)->setInt("LevelLock", 2); }
    for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
        // SQLite normally deletes the log and shared-memory files when the last connection closes,
        // so they may be gone by now.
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
        // In write-ahead mode BEGIN EXCLUSIVE still admits readers. Exclusive locking mode keeps
        // them out, and it has to be set before the transaction first touches the file.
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
        // Declared before the settings, the holder is destroyed after them, so even their closing
        // meets the lock.
        OtherConnection holder(file, true);
        auto s = OpenSqliteSettings(file, std::chrono::milliseconds(50));
        // The stored 7 cannot be read, so the caller's default comes back. The write of 0 below
        // must not reach the file later either, which the reopening checks with 8.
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
        // This holder blocks writers only.
        OtherConnection holder(file, false);
        lines = LogOf([&] {
            for (int frame = 0; frame < 3 * Settings::RetryEveryCommits; ++frame) {
                s->setInt("LevelLock", 4 + frame);
                EXPECT_FALSE(s->commit());
            }
        });
        // The last of the 3 * RetryEveryCommits frames set 4 + frame, which is 3 + 3 *
        // RetryEveryCommits. It reads back although no commit succeeded.
        EXPECT_EQ(s->getInt("LevelLock"), 3 + 3 * Settings::RetryEveryCommits);
    }
    // One report covers the whole run of refusals, not one per frame.
    EXPECT_EQ(lines.size(), 1u);
    bool written = false;
    // A commit after a refusal need not try the file at once, so the loop allows a full retry
    // interval plus one.
    for (int frame = 0; frame <= Settings::RetryEveryCommits && !written; ++frame) written = s->commit();
    EXPECT_TRUE(written);
    // A second object reads the file itself, while the first is still open.
    EXPECT_EQ(OpenSqliteSettings(file)->getInt("LevelLock"), 3 + 3 * Settings::RetryEveryCommits);
}

// Only what SQLite calls damaged is set aside; a store that cannot be made at all is an
// error naming its directory, leaving nothing behind.
TEST_F(SettingsStore, AFreshStoreOnAFullDiskIsAnErrorNamingTheDirectory) {
    // The limit would bind the rest of the test run as well, so it is set in a child.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Files may grow to 512 bytes, less than one 4096-byte page. With the signal ignored, a
        // longer write fails with an error instead of killing the child. Exit status 0 means the
        // error named the directory, 4 that it did not, 5 that nothing was thrown.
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

namespace {
// Runs `body` in a child that kills itself once it is done (no destructor, no orderly
// close): what it acknowledged must be in the store afterwards.
void InAChildThenKill(const std::function<bool()>& body) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!body()) ::_exit(3);
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed with " << WEXITSTATUS(status);
}

constexpr int ManyKeys = 111;
void WriteManyKeys(Settings& s) {
    for (int k = 0; k < ManyKeys; ++k) s.setInt("Key" + std::to_string(k), k);
}
}  // namespace

// The folder removed, or the log and its index deleted, while the game runs: the next
// commit notices, says so once, and writes every value again to a fresh store in the same
// place, so every acknowledged key is there after a kill.
TEST_F(SettingsStore, AVanishedFolderOrLogIsNoticedAndEveryValueWrittenAgain) {
    for (bool wholeFolder : {true, false}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        InAChildThenKill([&] {
            auto s = OpenSqliteSettings(file);
            WriteManyKeys(*s);
            s->setInt("LevelLock", 50);
            if (!s->commit()) return false;
            if (wholeFolder) {
                fs::remove_all(dir);
            } else {
                for (const char* name : {"settings.db-wal", "settings.db-shm"}) fs::remove(dir / name);
            }
            s->setInt("LevelLock", 53);
            int logged = 0;
            int id = Log::AddListener([&](std::string_view line) { logged += line.find("vanished") != std::string::npos; });
            bool kept = s->commit();
            s->setInt("LevelLock", 54);
            kept = kept && s->commit();
            Log::RemoveListener(id);
            return kept && logged == 1;
        });
        auto s = OpenSqliteSettings(file);
        EXPECT_EQ(s->getInt("LevelLock"), 54) << wholeFolder;
        for (int k = 0; k < ManyKeys; ++k) ASSERT_EQ(s->getInt("Key" + std::to_string(k), -1), k) << k << wholeFolder;
        if (wholeFolder) {
            EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
        }
    }
}

// A full disk at the start of a run after a clean exit (no room for the log): the values
// are read all the same, nothing is left behind, and the run's changes are written once
// there is room again.
TEST_F(SettingsStore, AStoreWithNoRoomToOpenIsReadAndWrittenOnceThereIsRoom) {
    {
        auto s = OpenSqliteSettings(file);
        WriteManyKeys(*s);
        s->setInt("LevelLock", 32);
    }
    ASSERT_FALSE(fs::exists(dir / "settings.db-wal"));
    InAChildThenKill([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit full{0, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &full);
        auto s = OpenSqliteSettings(file);
        if (s->getInt("LevelLock") != 32 || s->getInt("Key110") != 110) return false;
        for (const char* name : {"settings.db-wal", "settings.db-shm"})
            if (fs::exists(dir / name)) return false;
        s->setInt("LevelLock", 33);
        if (s->commit()) return false;
        rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &room);
        bool written = false;
        for (int frame = 0; frame <= Settings::RetryEveryCommits && !written; ++frame) written = s->commit();
        return written;
    });
    auto s = OpenSqliteSettings(file);
    EXPECT_EQ(s->getInt("LevelLock"), 33);
    EXPECT_EQ(s->getInt("Key110"), 110);
}
