#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <thread>

#include "support/AppRunSupport.h"

namespace {
// One key of the store as another process sees it now; nothing while it is not there.
std::optional<int> StoredValue(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
}

// `before` runs in the child just before it becomes the game (to set what it inherits).
pid_t StartHexpop(const std::filesystem::path& dataDir, void (*before)() = [] {}) {
    pid_t child = ::fork();
    if (child == 0) {
        before();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execl(HEXPOP_BINARY, HEXPOP_BINARY, "--headless", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

std::string LogOf(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "hexpop.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WaitForImpression(const std::filesystem::path& store) {
    for (int i = 0; i < 6000 && StoredValue(store, "ImpressionCounted") != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
}  // namespace

// A terminated game quits as if the player had: the next launch counts its impression.
TEST(OrderlyStop, EachStopSignalRunsTheQuitAndKeepsTheStore) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        TempDir data("stop-" + std::to_string(signal));
        auto store = data.path / "settings.db";
        pid_t game = StartHexpop(data.path);
        ASSERT_GT(game, 0);
        // The impression answer (a refused connection counts) marks the run as counted; a
        // loaded machine may take long to get there, so the bound is a minute.
        WaitForImpression(store);
        ASSERT_EQ(StoredValue(store, "ImpressionCounted"), 1) << signal;
        ::kill(game, signal);
        int status = 0;
        ::waitpid(game, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
        EXPECT_EQ(StoredValue(store, "ImpressionCounted"), 0) << signal;
    }
}

// A signal that comes before the game has even started (here: already waiting when it
// starts, held back by its parent) quits it at its first frame as a later one does.
TEST(OrderlyStop, ASignalDuringTheStartQuitsAtTheFirstFrame) {
    TempDir data("stop-early");
    pid_t game = StartHexpop(data.path, [] {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGTERM);
        ::sigprocmask(SIG_BLOCK, &held, nullptr);
        ::kill(::getpid(), SIGTERM);
    });
    ASSERT_GT(game, 0);
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(LogOf(data.path).find("stopping on SIGTERM"), std::string::npos);
}
