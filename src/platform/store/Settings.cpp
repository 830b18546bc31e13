/*
 * Keeps integers in a one-table SQLite database and reads and writes them through two statements
 * compiled once at opening. Opening checks the file, creates the table and then prepares the
 * statements; a failure in any of these throws, and the path constructor answers the first one by
 * moving the file away and opening again. Reads go to the database each time, with no copy held in
 * memory.
 */
#include "platform/store/Settings.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <system_error>

#include "platform/base/Log.h"

namespace {
std::string timestamp() {
    auto now = std::chrono::system_clock::now();
    auto secs = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    return std::to_string(secs);
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A sound database answers the check with a single row reading "ok"; a damaged one names a problem
// in its first row. A check that cannot be prepared or stepped counts as unhealthy too.
bool healthy(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    return ok;
}
}  // namespace

Settings::Settings() { open(":memory:"); }

Settings::Settings(const std::filesystem::path& path) : path_(path) {
    try {
        open(path.string());
    } catch (const std::runtime_error& e) {
        // open() may have left a handle behind. It must be released before the rename and before
        // the second open() overwrites db_.
        close();
        // The old file is kept for inspection; the game goes on with a fresh store.
        std::filesystem::path aside = path;
        aside += ".corrupt-" + timestamp();
        std::error_code ec;
        // The error_code form does not throw, so a failed rename still leads to the second open(),
        // whose own exception then reaches the caller.
        std::filesystem::rename(path, aside, ec);
        Log::Write("settings store " + path.string() + " could not be read (" + e.what() + "); set aside as " +
                   aside.filename().string() + ", starting afresh");
        open(path.string());
    }
}

Settings::~Settings() { close(); }

void Settings::open(const std::string& target) {
    if (sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails, and the reason is read from
        // it. It stays in db_ for close() to release.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        throw std::runtime_error("cannot open settings store " + target + ": " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
    // The check runs before the table is created, so a file that fails it is not written to.
    if (!healthy(db_) ||
        !exec(db_, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")) {
        std::string message = sqlite3_errmsg(db_);
        throw std::runtime_error("settings store " + target + " is damaged: " + message);
    }
    prepare();
}

// Needs the table to exist already, since SQLite resolves table names when it compiles a
// statement.
void Settings::prepare() {
    auto make = [this](const char* sql, sqlite3_stmt** out) {
        if (sqlite3_prepare_v2(db_, sql, -1, out, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("settings store: ") + sqlite3_errmsg(db_));
    };
    make("SELECT value FROM settings WHERE key = ?1", &select_);
    make("INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
         &upsert_);
}

void Settings::close() {
    for (sqlite3_stmt** s : {&select_, &upsert_}) {
        // Statements go before the connection, because sqlite3_close refuses one that still has
        // any. Finalizing null does nothing, so a half-finished open() can be closed as well.
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool Settings::hasKey(std::string_view key) const {
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(select_) == SQLITE_ROW;
    // Resetting right after the step ends the read, so the statement holds no lock between calls.
    sqlite3_reset(select_);
    return found;
}

// The default is returned both for a missing key and for a read that fails.
std::int32_t Settings::getInt(std::string_view key, std::int32_t defaultValue) const {
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::int32_t value = defaultValue;
    if (sqlite3_step(select_) == SQLITE_ROW) value = static_cast<std::int32_t>(sqlite3_column_int64(select_, 0));
    sqlite3_reset(select_);
    return value;
}

void Settings::setInt(std::string_view key, std::int32_t value) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert_, 2, value);
    // No transaction is open, so this step commits by itself. A failure is logged, not thrown, and
    // the old value stays.
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        Log::Write("settings store: could not write " + std::string(key) + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
}
