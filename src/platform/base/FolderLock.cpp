#include "platform/base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder) { error_ = take(); }

std::string FolderLock::take() {
    auto file = folder_ / FileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return "cannot make the lock file " + file.string() + " (" + std::strerror(errno) + ")";
    // Only another holder refuses the run: a file system that has no locks at all runs
    // unlocked rather than not at all.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return "data directory " + folder_.string() + " is in use by another hexpop";
    }
    fd_ = fd;
    return {};
}

bool FolderLock::retake() {
    struct stat file{};
    if (fd_ < 0 || ::fstat(fd_, &file) != 0 || file.st_nlink > 0) return held();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) return true;
    ::close(fd_);
    fd_ = -1;
    error_ = take();
    return held();
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}
