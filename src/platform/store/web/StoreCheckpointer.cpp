#include "platform/store/StoreCheckpointer.h"

// The browser's store file lives in memory and the page has no threads to spare: SQLite
// checkpoints inside its commits, and syncing costs nothing there.
std::unique_ptr<StoreCheckpointer> StoreCheckpointer::Start(const std::filesystem::path&) { return nullptr; }

StoreCheckpointer::StoreCheckpointer(sqlite3* db) : db_(db) {}

StoreCheckpointer::~StoreCheckpointer() = default;

void StoreCheckpointer::logGrew(int) {}

std::unique_lock<std::mutex> StoreCheckpointer::holdWriter(bool) { return std::unique_lock(writer_); }

long StoreCheckpointer::checkpoints() const { return 0; }

void StoreCheckpointer::settle() {}

void StoreCheckpointer::run() {}

void StoreCheckpointer::checkpoint() {}

void StoreCheckpointer::StartLog(sqlite3*) {}
