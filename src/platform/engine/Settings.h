#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/SettingsStorage.h"

// The persistent settings store: 32-bit integers under text keys.
//
// Every value is read from its storage once, when the store opens; reads come from
// memory and always see the last write. Writes change memory at once and are handed to
// the storage in one transaction by commit(), which the engine calls once at the end of
// every frame (and at quit), except a frame that built a scene and the scene's first,
// whose writes go with the frame after: the keys written in one frame are kept together
// or not at all. A write is acknowledged when the commit that carries it returns true;
// from then on it survives the process being killed (see SqliteSettingsStorage for what a
// power cut can take). A commit that fails (a read-only file, a full disk, another
// process's lock) keeps its changes in memory for the rest of the run and tries again
// about a second of frames later, writing one log line per kind of failure, never one
// per write.
class Settings {
public:
    using Values = SettingsStorage::Values;
    // Failed commits are tried again after this many calls to commit() (frames).
    static constexpr int RetryEveryCommits = 60;

    // A store over any storage, starting from the values it holds.
    Settings(std::unique_ptr<SettingsStorage> storage, Values stored);
    // An in-memory store (for tests and tools): nothing outlives it.
    Settings();
    // Commits what is left, waiting briefly for a lock.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    bool hasKey(std::string_view key) const;
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void setInt(std::string_view key, std::int32_t value);
    // Several keys that belong together (a clear and its count, a reset): they reach the
    // storage in the same transaction, whatever else the frame writes.
    void setInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values);
    void setInts(const Values& values);

    // Hands the changes since the last successful commit to the storage. True when none is
    // left waiting. `patient` waits up to a second for a lock (the last commit of a run).
    bool commit(bool patient = false);
    // Changes not yet kept by the storage.
    std::size_t pendingCount() const { return pending_.size(); }
    // Batches the storage has kept so far (a frame that wrote and committed is one): what
    // a frame profile reads to tell the frames that wrote from the others.
    std::uint64_t batchesKept() const { return batchesKept_; }

private:
    void put(std::string_view key, std::int32_t value);

    std::unique_ptr<SettingsStorage> storage_;
    Values values_;
    Values pending_;
    int retryIn_ = 0;
    std::uint64_t batchesKept_ = 0;
    SettingsStorage::Failure lastFailure_ = SettingsStorage::Failure::None;
    std::set<SettingsStorage::Failure> loggedFailures_;
};
