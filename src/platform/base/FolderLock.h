#pragma once
#include <filesystem>
#include <string>

// An exclusive lock on a file in a folder, held for as long as the object lives (and by
// the system until the process ends, however it ends): one game per data folder, so two
// runs never write their own values over each other's progress.
class FolderLock {
public:
    static constexpr const char* FileName = "hexpop.lock";

    // Takes the lock without waiting. error() is empty when it is held (or the file system
    // has no locks), else it says why not: the folder is held by another run, or the lock
    // file cannot be made.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Takes the lock again on a fresh file when its file was deleted under it (the folder
    // removed while the game runs, then made again by the settings store), so a second game
    // is still kept out. Does nothing while the file is in place or the folder is not back.
    // Returns false when another game took the folder in between (error() says so).
    bool retake();

private:
    // Makes and locks the lock file: "" when held, else why not.
    std::string take();

    std::filesystem::path folder_;
    int fd_ = -1;
    std::string error_;
};
