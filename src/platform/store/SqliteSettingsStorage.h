#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/types.h>

#include "platform/engine/Settings.h"
#include "platform/engine/SettingsStorage.h"
#include "platform/store/StoreCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

// A store that cannot even be made: a fresh data directory on a full disk, a file that
// cannot be created. The message names the directory and the reason.
class SettingsStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings in an SQLite file ("key" TEXT, "value" INTEGER), in WAL mode with
// synchronous=NORMAL: a committed batch survives the process being killed at any point
// (it is in the write-ahead log before commit returns); only a power cut can lose the
// last batches before a checkpoint. Checkpoints, and with them every sync, happen on a
// thread of their own (StoreCheckpointer); a commit that finds one under way is put off
// to the next frame, whole. The file and its -wal and -shm companions are made readable
// by their owner only.
class SqliteSettingsStorage : public SettingsStorage {
public:
    // How long opening waits for a store locked by another process.
    static constexpr std::chrono::milliseconds DefaultLockWait{3000};

    // What opening found.
    struct Opened {
        // Null when the file could not be read (locked past `lockWait`): the run goes on
        // from defaults in memory and never writes over the file it could not read. A
        // file that could be read but not opened for writing (no room for its log) comes
        // with its values and is opened for writing at a later commit.
        std::unique_ptr<SqliteSettingsStorage> storage;
        Values values;
    };
    // Opens or creates the store at `path` and reads every value. A file SQLite calls
    // not-a-database or corrupt, or one failing its integrity check, is set aside as
    // "<file>.corrupt-<timestamp>" (one log line) and a fresh store made. A store locked
    // by another process is waited for up to `lockWait`, never set aside. Throws
    // SettingsStoreError when no store can be made at all.
    static Opened Open(const std::filesystem::path& path, std::chrono::milliseconds lockWait);

    ~SqliteSettingsStorage() override;
    SqliteSettingsStorage(const SqliteSettingsStorage&) = delete;
    SqliteSettingsStorage& operator=(const SqliteSettingsStorage&) = delete;

    Failure commit(const Values& changes, bool patient) override;
    std::string name() const override { return path_.string(); }
    // Checkpoints the checkpointer's thread has finished (for tests and measurements).
    long checkpoints() const { return checkpointer_ ? checkpointer_->checkpoints() : 0; }
    // Waits for the checkpoints asked for so far (for tests: see StoreCheckpointer::settle).
    void settleCheckpoints() {
        if (checkpointer_) checkpointer_->settle();
    }

private:
    explicit SqliteSettingsStorage(std::filesystem::path path);
    // Takes over an open connection: prepares the write, starts the checkpointer and
    // notes the identity of the file and its log.
    bool adopt(sqlite3* db);
    void disconnect();
    // Opens the file for writing (none was open).
    Failure connect();
    // The file or its log was gone: a fresh store in the same place (the folder made
    // again); Lost when it stands, the reason when it cannot be made.
    Failure reconnect();
    // The file and its log are the ones opened.
    bool inPlace() const;
    bool prepare();
    // Hands checkpoints to a thread of their own when the file can be opened twice.
    void startCheckpointer();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::unique_ptr<StoreCheckpointer> checkpointer_;
    std::pair<dev_t, ino_t> identity_{}, logIdentity_{};
    bool hasLog_ = false;
};

// The settings store over the SQLite file at `path` (see SqliteSettingsStorage::Open);
// throws SettingsStoreError naming the directory when no store can be made there.
std::unique_ptr<Settings> OpenSqliteSettings(const std::filesystem::path& path,
                                             std::chrono::milliseconds lockWait = SqliteSettingsStorage::DefaultLockWait);
