#pragma once
#include "platform/engine/Display.h"

// The display of a headless run: no window, no events, nothing drawn; a screenshot asked
// of it fails with a log line.
class NullDisplay : public Display {
public:
    void pumpEvents(InputFeed&, Application&) override {}
    void render(Engine&) override {}
    bool saveScreenshot(const std::filesystem::path& file) override;
    void setFullscreen(bool) override {}
};
