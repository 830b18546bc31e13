#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

// Where the settings store keeps its values between runs: an SQLite file here, a
// browser's own database in a web build. The store reads every value once, when it is
// opened, and hands its changes over in batches; a storage never reads on the store's
// behalf after that.
class SettingsStorage {
public:
    using Values = std::map<std::string, std::int32_t, std::less<>>;

    // Why a batch was not kept; the store logs each kind once per run, except Deferred: the
    // storage was busy with its own upkeep, and the batch goes in with the next commit.
    // Lost: the storage's file was gone (its folder removed, its log deleted) and a fresh
    // one stands in its place, empty: the store hands it every value it holds.
    enum class Failure { None, Deferred, Locked, ReadOnly, Full, Io, Lost };

    virtual ~SettingsStorage() = default;

    // Keeps every value of `changes` or none of them (one transaction). `patient` allows a
    // wait of up to a second for a lock held elsewhere (the last write of a run); during
    // play a locked store fails at once, so no frame waits for another process.
    virtual Failure commit(const Values& changes, bool patient) = 0;
    // Names the storage in log lines (its file).
    virtual std::string name() const = 0;
};

// The text of a failure kind for log lines ("locked by another process", "disk full").
const char* SettingsFailureText(SettingsStorage::Failure failure);
