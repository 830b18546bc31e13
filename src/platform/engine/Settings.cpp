#include "platform/engine/Settings.h"

#include "platform/base/Log.h"

Settings::Settings() = default;

Settings::Settings(std::unique_ptr<SettingsStorage> storage, Values stored)
    : storage_(std::move(storage)), values_(std::move(stored)) {}

Settings::~Settings() { commit(true); }

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t Settings::getInt(std::string_view key, std::int32_t defaultValue) const {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void Settings::setInt(std::string_view key, std::int32_t value) { put(key, value); }

// Every write of a frame reaches the storage in the frame's one commit, so a group is
// kept together simply by being written together.
void Settings::setInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values) {
    for (const auto& [key, value] : values) put(key, value);
}

void Settings::setInts(const Values& values) {
    for (const auto& [key, value] : values) put(key, value);
}

void Settings::put(std::string_view key, std::int32_t value) {
    auto found = values_.find(key);
    // Rewriting the value already held adds nothing to pending_, so it causes no transaction.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    // Without a storage pending_ stays empty, and commit() returns before it would use the null
    // storage_.
    if (storage_) pending_.insert_or_assign(std::string(key), value);
}

bool Settings::commit(bool patient) {
    if (pending_.empty()) return true;
    if (!patient && retryIn_ > 0) {
        --retryIn_;
        return false;
    }
    SettingsStorage::Failure failure = storage_->commit(pending_, patient);
    if (failure == SettingsStorage::Failure::Lost) {
        if (loggedFailures_.insert(failure).second)
            Log::Write("settings store " + storage_->name() + ": its file vanished; every value is written again to a fresh one");
        // The fresh store holds nothing: all that this run knows goes in, as one batch.
        pending_ = values_;
        failure = storage_->commit(pending_, patient);
    }
    if (failure == SettingsStorage::Failure::None) {
        pending_.clear();
        retryIn_ = 0;
        ++batchesKept_;
        if (lastFailure_ != SettingsStorage::Failure::None)
            Log::Write("settings store " + storage_->name() + ": changes written again");
        lastFailure_ = failure;
        return true;
    }
    // Put off, not refused: the next frame's commit carries it, nothing to tell.
    if (failure == SettingsStorage::Failure::Deferred) return false;
    retryIn_ = RetryEveryCommits;
    lastFailure_ = failure;
    if (loggedFailures_.insert(failure).second)
        Log::Write("settings store " + storage_->name() + ": cannot write (" + SettingsFailureText(failure) +
                   "); changes are kept in memory and written when it can");
    return false;
}
