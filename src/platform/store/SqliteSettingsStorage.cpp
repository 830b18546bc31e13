#include "platform/store/SqliteSettingsStorage.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <string_view>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/store/StoreSync.h"

namespace fs = std::filesystem;

namespace {
// How one step of opening ended.
enum class Outcome { Ok, Corrupt, Locked, Failed };

// The low byte of an SQLite result is its primary code and the higher bits only refine it:
// SQLITE_BUSY_SNAPSHOT, 517, masks to 5, which is SQLITE_BUSY.
Outcome outcomeOf(int code) {
    switch (code & 0xFF) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return Outcome::Ok;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return Outcome::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Outcome::Locked;
        default: return Outcome::Failed;
    }
}

SettingsStorage::Failure failureOf(int code) {
    switch (code & 0xFF) {
        case SQLITE_OK:
        case SQLITE_DONE: return SettingsStorage::Failure::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SettingsStorage::Failure::Locked;
        case SQLITE_READONLY: return SettingsStorage::Failure::ReadOnly;
        case SQLITE_FULL: return SettingsStorage::Failure::Full;
        default: return SettingsStorage::Failure::Io;
    }
}

std::string timestamp() {
    auto now = std::chrono::system_clock::now();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

// The whole integrity check: "ok", or the first problem it names.
struct Step {
    Outcome outcome;
    std::string message;
    int code = SQLITE_OK;
};

Step check(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    Step step{outcomeOf(code), sqlite3_errmsg(db), code};
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::string verdict = text ? text : "";
        if (verdict != "ok") step = {Outcome::Corrupt, "integrity check: " + verdict.substr(0, 80)};
    }
    sqlite3_finalize(statement);
    return step;
}

Step run(sqlite3* db, const char* sql) {
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return {outcomeOf(code), sqlite3_errmsg(db), code};
}

Step readAll(sqlite3* db, SettingsStorage::Values& values) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(statement);
        if (code != SQLITE_ROW) break;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (key) values[key] = static_cast<std::int32_t>(sqlite3_column_int64(statement, 1));
    }
    Step step{outcomeOf(code), sqlite3_errmsg(db), code};
    sqlite3_finalize(statement);
    return step;
}

// Progress, the device's flags: nobody else on the machine reads them.
// Never through a symbolic link: the file it points at is not ours.
void restrictToOwner(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_symlink(file, ec)) ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
}

struct Attempt {
    Step step{Outcome::Ok, {}};
    sqlite3* db = nullptr;
    SettingsStorage::Values values;
};

Attempt attempt(const fs::path& path, std::chrono::milliseconds lockWait) {
    Attempt a;
    int code = sqlite3_open_v2(path.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) {
        a.step = {outcomeOf(code), a.db ? sqlite3_errmsg(a.db) : "out of memory", code};
        return a;
    }
    restrictToOwner(path);
    sqlite3_busy_timeout(a.db, static_cast<int>(lockWait.count()));
    a.step = check(a.db);
    if (a.step.outcome != Outcome::Ok) return a;
    // A reader never waits for a writer in WAL mode. A store that cannot switch (a
    // read-only file) runs on in the mode it has.
    run(a.db, "PRAGMA journal_mode=WAL");
    run(a.db, "PRAGMA synchronous=NORMAL");
    StoreCheckpointer::LimitLog(a.db);
    a.step = run(a.db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
    if (a.step.outcome == Outcome::Ok) a.step = readAll(a.db, a.values);
    return a;
}

// Reads every value of a store that cannot be opened for writing (a full disk leaves no
// room for its -shm and -wal companions), without making or changing any file: the run
// holds the folder's lock, so nothing writes the file meanwhile.
Attempt readUnchanged(const fs::path& path) {
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        static constexpr char Hex[] = "0123456789ABCDEF";
        if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 15];
        }
    }
    uri += "?immutable=1";
    Attempt a;
    int code = sqlite3_open_v2(uri.c_str(), &a.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    a.step = code == SQLITE_OK ? readAll(a.db, a.values) : Step{outcomeOf(code), "cannot open", code};
    return a;
}

void closeDb(sqlite3*& db) {
    if (db) sqlite3_close(db);
    db = nullptr;
}

void removeIfEmpty(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec) && fs::file_size(file, ec) == 0 && !ec) fs::remove(file, ec);
}

fs::path companion(const fs::path& path, const char* suffix) { return fs::path(path.string() + suffix); }

// What a failed opening made beside the file goes again (a 0-byte log, a few bytes of
// -shm), so a full disk is left as it was found.
struct Companions {
    bool wal, shm;
    explicit Companions(const fs::path& path) {
        std::error_code ec;
        wal = fs::exists(companion(path, "-wal"), ec);
        shm = fs::exists(companion(path, "-shm"), ec);
    }
    void removeNewOnes(const fs::path& path) const {
        std::error_code ec;
        if (!wal) removeIfEmpty(companion(path, "-wal"));
        if (!shm) fs::remove(companion(path, "-shm"), ec);
    }
};

// The file's identity: when it or its log is no longer the one opened, the store's
// writes go nowhere a next run will look.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false;
    static Identity Of(const fs::path& file) {
        struct stat seen {};
        if (::stat(file.c_str(), &seen) != 0) return {};
        return {seen.st_dev, seen.st_ino, true};
    }
};
}  // namespace

SqliteSettingsStorage::Opened SqliteSettingsStorage::Open(const fs::path& path, std::chrono::milliseconds lockWait) {
    std::error_code ec;
    bool existed = fs::exists(path, ec);
    Companions before(path);
    Attempt a = attempt(path, lockWait);
    if (a.step.outcome == Outcome::Corrupt) {
        closeDb(a.db);
        // The old file is kept for inspection; the game goes on with a fresh store.
        fs::path aside = path;
        aside += ".corrupt-" + timestamp();
        fs::rename(path, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(companion(path, suffix), ec);
        Log::Write("settings store " + path.string() + " could not be read (" + a.step.message + "); set aside as " +
                   aside.filename().string() + ", starting afresh");
        existed = false;
        a = attempt(path, lockWait);
    }
    Opened opened;
    opened.storage.reset(new SqliteSettingsStorage(path));
    if (a.step.outcome == Outcome::Ok) {
        opened.values = std::move(a.values);
        if (!opened.storage->adopt(a.db)) throw SettingsStoreError("settings store " + path.string() + ": cannot prepare");
        return opened;
    }
    closeDb(a.db);
    before.removeNewOnes(path);
    if (existed && a.step.outcome == Outcome::Failed) {
        // No room to open it for writing: its values are read as they are, the run keeps
        // its changes in memory and the store is opened again when a commit can write.
        Attempt unchanged = readUnchanged(path);
        closeDb(unchanged.db);
        if (unchanged.step.outcome == Outcome::Ok) {
            Log::Write("settings store " + path.string() + " cannot be opened for writing (" + a.step.message +
                       "); its values are read, and changes are kept in memory until it can be written");
            opened.values = std::move(unchanged.values);
            return opened;
        }
    }
    if (existed && a.step.outcome != Outcome::Corrupt) {
        Log::Write("settings store " + path.string() + " could not be read (" + a.step.message +
                   "); this run starts from defaults and leaves the file as it is");
        return {};
    }
    removeIfEmpty(path);
    throw SettingsStoreError("cannot make the settings store in " + path.parent_path().string() + ": " +
                             a.step.message);
}

SqliteSettingsStorage::SqliteSettingsStorage(fs::path path) : path_(std::move(path)) {}

SqliteSettingsStorage::~SqliteSettingsStorage() { disconnect(); }

void SqliteSettingsStorage::disconnect() {
    // Its connection closes first, so closing this last one checkpoints the rest.
    checkpointer_.reset();
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    closeDb(db_);
}

bool SqliteSettingsStorage::adopt(sqlite3* db) {
    db_ = db;
    for (const char* suffix : {"-wal", "-shm"}) restrictToOwner(companion(path_, suffix));
    if (!prepare()) return false;
    startCheckpointer();
    Identity file = Identity::Of(path_), log = Identity::Of(companion(path_, "-wal"));
    identity_ = {file.device, file.inode};
    logIdentity_ = {log.device, log.inode};
    hasLog_ = log.known;
    return true;
}

bool SqliteSettingsStorage::inPlace() const {
    Identity file = Identity::Of(path_);
    if (!file.known || file.device != identity_.first || file.inode != identity_.second) return false;
    if (!hasLog_) return true;
    Identity log = Identity::Of(companion(path_, "-wal"));
    return log.known && log.device == logIdentity_.first && log.inode == logIdentity_.second;
}

SettingsStorage::Failure SqliteSettingsStorage::connect() {
    Companions before(path_);
    Attempt a = attempt(path_, std::chrono::milliseconds(0));
    if (a.step.outcome == Outcome::Ok && adopt(a.db)) return Failure::None;
    if (a.step.outcome == Outcome::Ok) disconnect();
    closeDb(a.db);
    before.removeNewOnes(path_);
    return a.step.code == SQLITE_OK ? Failure::Io : failureOf(a.step.code);
}

SettingsStorage::Failure SqliteSettingsStorage::reconnect() {
    disconnect();
    // The folder goes back as the game makes it: the player's alone.
    fs::path folder = path_.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        if (fs::path parent = folder.parent_path(); !parent.empty()) fs::create_directories(parent, ec);
        ::mkdir(folder.c_str(), S_IRWXU);
    }
    Failure failure = connect();
    return failure == Failure::None ? Failure::Lost : failure;
}
void SqliteSettingsStorage::startCheckpointer() {
    checkpointer_ = StoreCheckpointer::Start(path_);
    if (!checkpointer_) return;
    // Before the first frame: its commit then appends to a log that is already there.
    StoreCheckpointer::StartLog(db_);
    // Replaces SQLite's own checkpoint inside a commit.
    sqlite3_wal_hook(
        db_,
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            static_cast<StoreCheckpointer*>(checkpointer)->logGrew(pages);
            return SQLITE_OK;
        },
        checkpointer_.get());
}

bool SqliteSettingsStorage::prepare() {
    return sqlite3_prepare_v2(db_,
                              "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &upsert_, nullptr) == SQLITE_OK;
}

SettingsStorage::Failure SqliteSettingsStorage::commit(const Values& changes, bool patient) {
    if (changes.empty()) return Failure::None;
    // Opened for reading only (a full disk): tried again for writing at each commit the
    // store lets through, about once a second.
    if (!db_) {
        if (Failure failure = connect(); failure != Failure::None) return failure;
    } else if (!inPlace()) {
        return reconnect();
    }
    std::unique_lock<std::mutex> writing;
    if (checkpointer_) {
        writing = checkpointer_->holdWriter(patient);
        if (!writing.owns_lock()) return Failure::Deferred;
    }
    sqlite3_busy_timeout(db_, patient ? 1000 : 0);
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = changes.begin(); code == SQLITE_OK && it != changes.end(); ++it) {
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(upsert_, 2, it->second);
        code = sqlite3_step(upsert_);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_reset(upsert_);
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) StoreFileCommitted();
    return failureOf(code);
}

// When the file could not be read, Settings receives a null storage and no values.
std::unique_ptr<Settings> OpenSqliteSettings(const std::filesystem::path& path, std::chrono::milliseconds lockWait) {
    auto opened = SqliteSettingsStorage::Open(path, lockWait);
    return std::make_unique<Settings>(std::move(opened.storage), std::move(opened.values));
}
