/*
 * Gathers bytes in a buffer and passes them to a raw descriptor, opened either on the named file
 * or on a temporary one that is later renamed over it. The constructor settles which applies and
 * records a failed open in error_, which the later steps check before going on. Buffered bytes
 * reach the descriptor through drain(), and close() does its work only once. The destructor
 * finishes a stream file but discards an atomic one that was never closed.
 */
#include "platform/base/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Bytes gathered before a write of their own even without a flush.
constexpr std::size_t BufferBytes = 64 * 1024;

// A bare name such as "t.txt" has an empty parent, which could not be opened for the sync in
// close().
fs::path folderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}
}  // namespace

OutputFile::OutputFile(fs::path file, Mode mode, Links links, unsigned permissions)
    : file_(std::move(file)), mode_(mode) {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    struct stat seen {};
    // O_NOFOLLOW on the open below would test only the temporary name, so an atomic file's own
    // name is checked for a link here.
    if (mode_ == Mode::Atomic && links == Links::Refuse && ::lstat(file_.c_str(), &seen) == 0 && S_ISLNK(seen.st_mode)) {
        fail("open", ELOOP);
        return;
    }
    // A device or a FIFO (/dev/null, a pipe) is written in place: a rename would put a
    // file where it stands.
    if (mode_ == Mode::Atomic && ::stat(file_.c_str(), &seen) == 0 && !S_ISREG(seen.st_mode)) mode_ = Mode::Stream;
    if (mode_ == Mode::Atomic) {
        // The rename goes over the file a link points at, so the link stays a link.
        std::error_code ec;
        target_ = fs::exists(file_, ec) ? fs::canonical(file_, ec) : file_;
        if (ec) target_ = file_;
        // A rename works only within one file system, so the temporary file lies beside the
        // target, not beside a link to it.
        temporary_ = folderOf(target_) / ("." + target_.filename().string() + ".new-" + std::to_string(::getpid()));
        fd_ = ::open(temporary_.c_str(), flags | O_TRUNC | O_EXCL | O_NOFOLLOW, permissions);
        // A killed run with the same process id may have left this name behind. It is removed and
        // tried once more, still with O_EXCL, so the file written is always a new one.
        if (fd_ < 0 && errno == EEXIST) {
            ::unlink(temporary_.c_str());
            fd_ = ::open(temporary_.c_str(), flags | O_TRUNC | O_EXCL | O_NOFOLLOW, permissions);
        }
    } else {
        fd_ = ::open(file_.c_str(), flags | O_TRUNC, permissions);
    }
    if (fd_ < 0) fail("open", errno);
}

OutputFile::~OutputFile() {
    if (mode_ == Mode::Stream || closed_) {
        close();
        return;
    }
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void OutputFile::fail(const char* step, int error) {
    if (!error_.empty()) return;
    // The step is named unless it is the write itself: "(open: ...)" but plainly "(No space left
    // on device)".
    error_ = "cannot write " + file_.string() + " (" + (std::string(step) == "write" ? "" : std::string(step) + ": ") +
             std::strerror(error) + ")";
}

void OutputFile::write(std::string_view bytes) {
    if (!ok() || closed_) return;
    buffer_.append(bytes);
    if (buffer_.size() >= BufferBytes) drain();
}

bool OutputFile::drain() {
    std::size_t done = 0;
    while (ok() && done < buffer_.size()) {
        // The system may take only part of the bytes, so `done` marks where the next call goes on.
        ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing sets no errno; it counts as a full disk, which also ends
            // the loop.
            fail("write", n < 0 ? errno : ENOSPC);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return ok();
}

bool OutputFile::flush() {
    if (closed_ || fd_ < 0) return ok();
    return drain();
}

bool OutputFile::close() {
    if (closed_) return ok();
    closed_ = true;
    if (fd_ < 0) return ok();
    drain();
    // The bytes must be on the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    if (mode_ == Mode::Atomic && ok() && ::fsync(fd_) != 0) fail("sync", errno);
    if (::close(fd_) != 0) fail("close", errno);
    fd_ = -1;
    if (mode_ == Mode::Stream) return ok();
    if (ok() && ::rename(temporary_.c_str(), target_.c_str()) != 0) fail("rename", errno);
    if (!ok()) {
        ::unlink(temporary_.c_str());
        return false;
    }
    temporary_.clear();
    // The rename itself is durable only once the folder is synced.
    int folder = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        // EINVAL means that the file system cannot sync a folder, which is not counted as a
        // failure.
        if (::fsync(folder) != 0 && errno != EINVAL) fail("sync of the folder", errno);
        ::close(folder);
    }
    return ok();
}

std::string OutputFile::WriteWhole(const fs::path& file, std::string_view bytes, Links links, unsigned permissions) {
    OutputFile out(file, Mode::Atomic, links, permissions);
    out.write(bytes);
    out.close();
    return out.error();
}
