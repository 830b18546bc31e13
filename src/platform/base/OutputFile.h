#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// One file the game writes (a trace, a recording, a screenshot, a report, the device
// identifier), with every write and the close checked: a full disk, a file-size limit or
// a device that takes nothing (/dev/full) is reported instead of lost.
//
// A Stream file is written in place from its start, as it goes; flush() hands what is
// buffered to the system, so a killed run keeps everything up to its last flush. An Atomic
// file is written to a temporary file beside its name and only close() puts it in place
// (flush, fsync, rename over the name, fsync of the folder): the name holds the old file
// or the whole new one, never a part, whatever happens in between. An atomic file that is
// destroyed without a successful close() leaves the old file as it was. A name that is a
// link is written through (the file it points at is replaced) unless links are refused; a
// device or FIFO is written in place.
//
// The first failure sticks: later writes do nothing, and error() names the file and the
// reason ("cannot write t.txt (No space left on device)").
class OutputFile {
public:
    enum class Mode { Stream, Atomic };
    // Our own files (the data folder's) are never written through a symbolic link.
    enum class Links { Follow, Refuse };

    OutputFile(std::filesystem::path file, Mode mode, Links links = Links::Follow, unsigned permissions = 0644);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return file_; }

    void write(std::string_view bytes);
    // Hands the buffered bytes to the system (no sync). False once anything failed.
    bool flush();
    // Flushes and closes (an atomic file: syncs and puts it in place). False, with error()
    // set, when anything since the opening failed. Later calls return the same.
    bool close();

    // Writes `bytes` as the whole of `file`, atomically; the error text, empty on success.
    static std::string WriteWhole(const std::filesystem::path& file, std::string_view bytes,
                                  Links links = Links::Follow, unsigned permissions = 0644);

private:
    void fail(const char* step, int error);
    bool drain();

    std::filesystem::path file_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Mode mode_;
    int fd_ = -1;
    bool closed_ = false;
    std::string buffer_;
    std::string error_;
};
