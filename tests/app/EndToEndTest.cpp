#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>
#include <string>

#include "support/AppRunSupport.h"
#include "platform/store/SqliteSettingsStorage.h"

namespace {
// Enough for the player to clear the first three levels from the start screen.
constexpr const char* Frames = "20000";

struct Outcome {
    int levelLock = 0;
    int levelCleared = 0;
    int levelClearedCount = 0;
    std::string log;
};

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome playFromStart(const std::filesystem::path& data, const std::string& seed) {
    std::string errors;
    EXPECT_EQ(RunHexpop(std::string("--headless --autoplay --frames ") + Frames + " --seed " + seed + " --data-dir " +
                            data.string() + " --screenshot " + (data / "last.png").string(),
                        &errors),
              0)
        << errors;
    auto settings = OpenSqliteSettings(data / "settings.db");
    return {settings->getInt("LevelLock"), settings->getInt("LevelCleared"), settings->getInt("LevelClearedCount"),
            LogWithoutStamps(data / "hexpop.log")};
}
}  // namespace

TEST(EndToEndAutoplay, ClearsTheFirstLevelsThroughTheMenusAndRecordsEachClear) {
    TempDir first("autoplay-a");
    const Outcome a = playFromStart(first.path, "7");

    // Levels stand at build index number + 2; three clears at least, in order.
    EXPECT_GE(a.levelClearedCount, 3);
    EXPECT_EQ(a.levelCleared, a.levelClearedCount + 2);
    // A win opens the next level at once, before its screen comes up (the log's "won" line):
    // the level after the last win seen is open, and one more when the run stopped in the
    // seconds between a win and its screen; never a level beyond.
    int lastWon = 0;
    for (std::size_t at = a.log.find("autoplay: Level"); at != std::string::npos; at = a.log.find("autoplay: Level", at + 1)) {
        const std::size_t number = at + std::string("autoplay: Level").size();
        const std::size_t end = a.log.find(' ', number);
        if (end != std::string::npos && a.log.compare(end, 4, " won") == 0)
            lastWon = std::max(lastWon, std::stoi(a.log.substr(number, end - number)));
    }
    EXPECT_GE(lastWon, a.levelClearedCount);
    EXPECT_TRUE(a.levelLock == lastWon + 1 || a.levelLock == lastWon + 2)
        << "LevelLock " << a.levelLock << " after the last win seen, of level " << lastWon;
    std::size_t at = 0;
    for (int count = 1; count <= 3; ++count) {
        const std::string line = "level cleared count " + std::to_string(count) + "\n";
        at = a.log.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line;
    }
    for (const char* won : {"autoplay: Level1 won", "autoplay: Level2 won", "autoplay: Level3 won"})
        EXPECT_NE(a.log.find(won), std::string::npos) << "the win screen of " << won << " was not seen";

    TempDir second("autoplay-b");
    const Outcome b = playFromStart(second.path, "7");
    EXPECT_EQ(b.levelLock, a.levelLock);
    EXPECT_EQ(b.levelCleared, a.levelCleared);
    EXPECT_EQ(b.levelClearedCount, a.levelClearedCount);
    EXPECT_EQ(b.log, a.log) << "the same seed plays the same game";
    EXPECT_EQ(readFile(second.path / "last.png"), readFile(first.path / "last.png"));
}
