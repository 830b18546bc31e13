#include <sqlite3.h>

#include <string>

#include "platform/store/StoreCheckpointer.h"

// Shared by the desktop's checkpointer and the browser's, whose store checkpoints inside
// its commits.
void StoreCheckpointer::LimitLog(sqlite3* db) {
    std::string limit = "PRAGMA journal_size_limit = " + std::to_string(LogSizeLimit);
    sqlite3_exec(db, limit.c_str(), nullptr, nullptr, nullptr);
}
