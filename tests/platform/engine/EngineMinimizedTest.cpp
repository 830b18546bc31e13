#include <gtest/gtest.h>

#include <memory>

#include "support/EngineTestSupport.h"
#include "platform/engine/Display.h"

namespace {
// A window that can be minimised, and counts what the engine asks of it.
class StandInDisplay : public Display {
public:
    bool isMinimized = false;
    int waits = 0;
    int renders = 0;

    void pumpEvents(InputFeed&, Application&) override {}
    void render(Engine&) override { ++renders; }
    bool saveScreenshot(const std::filesystem::path&) override { return true; }
    void setFullscreen(bool) override {}
    bool minimized() const override { return isMinimized; }
    void waitForEvent(double) override { ++waits; }
};
}  // namespace

// Minimised, nobody sees the game: the loop sleeps on the window's events before each
// frame instead of running frames flat out; the game's frames still run when it wakes.
TEST(EngineMinimized, TheLoopSleepsOnEventsOnlyWhileTheWindowIsMinimised) {
    for (bool minimized : {true, false}) {
        SCOPED_TRACE(minimized ? "minimised" : "shown");
        EngineOptions options = EngineOptions::Headless();
        options.maxFrames = 5;
        auto display = std::make_unique<StandInDisplay>();
        StandInDisplay& window = *display;
        window.isMinimized = minimized;
        Engine engine(options, {.display = std::move(display)});
        EXPECT_EQ(engine.run(), 0);
        EXPECT_EQ(window.waits, minimized ? 5 : 0);
        EXPECT_EQ(engine.time().frameCount(), 5);
    }
}
