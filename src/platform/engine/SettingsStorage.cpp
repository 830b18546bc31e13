/*
 * Maps each storage failure kind to a fixed phrase that reads inside the brackets of the settings
 * store's "cannot write" log line.
 */
#include "platform/engine/SettingsStorage.h"

const char* SettingsFailureText(SettingsStorage::Failure failure) {
    switch (failure) {
        case SettingsStorage::Failure::None: return "written";
        case SettingsStorage::Failure::Deferred: return "put off to the next commit";
        case SettingsStorage::Failure::Locked: return "locked by another process";
        case SettingsStorage::Failure::ReadOnly: return "read-only";
        case SettingsStorage::Failure::Full: return "disk full";
        case SettingsStorage::Failure::Io: return "input/output error";
        case SettingsStorage::Failure::Lost: return "its file vanished";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new kind has no text.
    return "unknown failure";
}
