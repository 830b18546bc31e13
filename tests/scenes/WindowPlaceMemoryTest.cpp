/*
 * Checks that a window's place outlives the game that recorded it, by running two engines in turn
 * over one settings file. The display double reports moves as a player's would be and records the
 * place it is asked to restore. What the second engine hands its display must be the last place
 * reported to the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "support/AppRunSupport.h"
#include "support/EngineTestSupport.h"
#include "platform/engine/Display.h"
#include "platform/engine/Settings.h"
#include "platform/store/SqliteSettingsStorage.h"
#include "scenes/WindowPlaceMemory.h"

namespace {
// A window that takes back any place it is given and can be moved by the test, as the
// player would move it.
class MovableDisplay : public Display {
public:
    // Stays empty until a restore is asked for, which tells "nothing kept" from a place of zeros.
    std::optional<WindowPlace> restored;

    void pumpEvents(InputFeed&, Application&) override {}
    void render(Engine&) override {}
    bool saveScreenshot(const std::filesystem::path&) override { return true; }
    void setFullscreen(bool) override {}
    bool restoreWindowPlace(const WindowPlace& place) override {
        restored = place;
        return true;
    }
    void moveTo(const WindowPlace& place) { reportWindowPlaced(place); }
};

struct Game {
    MovableDisplay* window = nullptr;
    std::unique_ptr<Engine> engine;
};

// The raw pointer is taken before the display is moved into the engine's devices; afterwards it is
// the test's only way to the window.
Game startOn(std::unique_ptr<Settings> settings) {
    auto display = std::make_unique<MovableDisplay>();
    Game game{display.get(), nullptr};
    game.engine = std::make_unique<Engine>(EngineOptions::Headless(),
                                           EngineDevices{.display = std::move(display), .settings = std::move(settings)});
    WindowPlaceMemory::RestoreAndKeep(*game.engine);
    return game;
}
}  // namespace

TEST(WindowPlaceMemory, KeepsEveryMoveAndGivesTheLastPlaceBackAtTheNextStart) {
    TempDir data("window-place");
    const auto store = data.path / "settings.db";
    {
        Game first = startOn(OpenSqliteSettings(store));
        EXPECT_FALSE(first.window->restored) << "nothing kept yet: the window opens where a first one does";
        first.window->moveTo({0, 10, 20, 300, 500});
        // Differs from the first move in each field, so any value left over from that move shows
        // up below.
        first.window->moveTo({1, -1200, 40, 360, 640});
        // Committed before the block ends, so the second start reads the places from the file.
        first.engine->settings().commit();
    }
    Game second = startOn(OpenSqliteSettings(store));
    ASSERT_TRUE(second.window->restored);
    const Display::WindowPlace& place = *second.window->restored;
    EXPECT_EQ(place.screen, 1);
    EXPECT_EQ(place.x, -1200) << "a screen left of the first one has negative places";
    EXPECT_EQ(place.y, 40);
    EXPECT_EQ(place.width, 360);
    EXPECT_EQ(place.height, 640);
}
