#include <gtest/gtest.h>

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
    EXPECT_EQ(a.levelLock, a.levelClearedCount + 1) << "the level after the last clear is open, and no more";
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
