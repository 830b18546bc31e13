#include "platform/store/StoreCheckpointer.h"

#include <sqlite3.h>

#include <string>

namespace {
int userVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

// Copies what it can of the log into the file (a sync of each); true when all of it is.
bool copyLog(sqlite3* db) {
    int logged = 0, copied = 0;
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) == SQLITE_OK &&
           logged >= 0 && copied == logged;
}
}  // namespace

void StoreCheckpointer::StartLog(sqlite3* db) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    std::string same = "PRAGMA user_version = " + std::to_string(userVersion(db));
    int code = sqlite3_exec(db, same.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, code == SQLITE_OK ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}

std::unique_ptr<StoreCheckpointer> StoreCheckpointer::Start(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    // Another process's write lock is not waited for: the log then starts over at a later
    // checkpoint.
    sqlite3_busy_timeout(db, 0);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // This connection's write starts the log over, so its limit is the one that cuts it.
    LimitLog(db);
    // This connection only checkpoints by hand.
    sqlite3_wal_autocheckpoint(db, 0);
    return std::unique_ptr<StoreCheckpointer>(new StoreCheckpointer(db));
}

StoreCheckpointer::StoreCheckpointer(sqlite3* db) : db_(db), thread_([this] { run(); }) {}

StoreCheckpointer::~StoreCheckpointer() {
    {
        std::lock_guard lock(state_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(db_);
}

void StoreCheckpointer::logGrew(int pages) {
    if (pages < CheckpointPages) return;
    {
        std::lock_guard lock(state_);
        asked_ = true;
    }
    wake_.notify_one();
}

std::unique_lock<std::mutex> StoreCheckpointer::holdWriter(bool wait) {
    if (wait) return std::unique_lock(writer_);
    // A checkpoint waiting for its turn gets it: commits coming back to back (a busy
    // frame loop) would otherwise keep it out for good.
    if (checkpointWaiting_.load()) return {};
    return std::unique_lock(writer_, std::try_to_lock);
}

long StoreCheckpointer::checkpoints() const {
    std::lock_guard lock(state_);
    return checkpoints_;
}

void StoreCheckpointer::settle() {
    std::unique_lock lock(state_);
    settled_.wait(lock, [this] { return (!asked_ && !working_) || stopping_; });
}

void StoreCheckpointer::run() {
    std::unique_lock lock(state_);
    for (;;) {
        wake_.wait(lock, [this] { return asked_ || stopping_; });
        if (stopping_) break;
        asked_ = false;
        working_ = true;
        lock.unlock();
        checkpoint();
        lock.lock();
        working_ = false;
        ++checkpoints_;
        settled_.notify_all();
    }
    settled_.notify_all();
}

void StoreCheckpointer::checkpoint() {
    // The bulk of the copy while commits go on beside it.
    if (!copyLog(db_)) return;
    checkpointWaiting_.store(true);
    std::lock_guard writing(writer_);
    checkpointWaiting_.store(false);
    // With no commit in between, what they added since is copied too, and the log can
    // start over with this thread's write.
    if (copyLog(db_)) StartLog(db_);
}
