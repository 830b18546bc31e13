#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The persistent settings store: 32-bit integers under text keys, kept in an SQLite
// database. Every write is committed at once, so it survives a crash. A database that
// cannot be read is set aside as "<file>.corrupt-<timestamp>" (one log line) and a fresh
// store is used in its place.
class Settings {
public:
    // Opens or creates the store at `path`; throws std::runtime_error naming the file
    // only when even a fresh store cannot be made there.
    explicit Settings(const std::filesystem::path& path);
    // An in-memory store (for tests and tools).
    Settings();
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    bool hasKey(std::string_view key) const;
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void setInt(std::string_view key, std::int32_t value);

private:
    void open(const std::string& target);
    void prepare();
    void close();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};
