#pragma once
#include <memory>

#include "support/GameDevices.h"
#include "platform/sdl/SdlDisplay.h"

// The game's books with SDL's software renderer drawing offscreen: no window, no video
// driver. Pair it with options.screenshot to read back what was drawn.
inline EngineDevices OffscreenGameDevices() {
    EngineDevices devices = HeadlessGameDevices();
    devices.display = std::make_unique<SdlDisplay>(true, false, devices.pictures, "");
    return devices;
}
