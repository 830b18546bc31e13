#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

// Keeps a settings file's write-ahead log short, on a thread of its own, so that no frame
// waits on a sync. The frame thread's commits only append to the log (synchronous=NORMAL:
// no sync, and a kill loses nothing committed). Copying the log into the file syncs both,
// and so does the first write after the log starts over; both happen here, over a
// connection of this thread's own. The copy runs beside the commits; for the last frames
// of it and the write that starts the log over, the frame thread's commits stand aside
// (see holdWriter) and come in with the next frame.
class StoreCheckpointer {
public:
    // Log pages past which a checkpoint is asked for.
    static constexpr int CheckpointPages = 64;
    // Bytes the log file is cut back to when it starts over, so that one long burst of
    // commits does not leave its high-water mark on the disk for the rest of the run.
    static constexpr long LogSizeLimit = 4L * CheckpointPages * 4096;

    // The store's and the checkpointer's connections both keep the log to LogSizeLimit.
    static void LimitLog(sqlite3* db);

    // Null when the file cannot be opened a second time; the store then leaves
    // checkpoints to SQLite's own, inside its commits.
    static std::unique_ptr<StoreCheckpointer> Start(const std::filesystem::path& path);
    // Finishes a checkpoint under way, then stops.
    ~StoreCheckpointer();
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

    // Called after every commit with the log's length in pages: asks for a checkpoint
    // once it is long enough. Never waits.
    void logGrew(int pages);

    // A commit of the frame thread holds this while it writes; `wait` false (during play)
    // gives up at once when the checkpointer is at work, and the commit is put off.
    std::unique_lock<std::mutex> holdWriter(bool wait);

    // Checkpoints finished so far (for tests and measurements).
    long checkpoints() const;
    // Waits until every checkpoint asked for so far has finished: a test drives the
    // checkpointer between its commits this way instead of racing it.
    void settle();

    // Starts the log over with a one-page write of `db`'s connection (the file's user
    // version written back as it is), so that the sync of the log's new header is made
    // here: by the store at opening, before any frame, and by the checkpointer's thread.
    static void StartLog(sqlite3* db);

private:
    explicit StoreCheckpointer(sqlite3* db);
    void run();
    void checkpoint();

    sqlite3* db_;
    std::mutex writer_;
    std::atomic<bool> checkpointWaiting_{false};
    mutable std::mutex state_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    bool asked_ = false;
    bool working_ = false;
    bool stopping_ = false;
    long checkpoints_ = 0;
    std::thread thread_;
};
