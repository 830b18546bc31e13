#include "app/Devices.h"

#include "app/GameServices.h"
#include "content/GameContent.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/store/SqliteSettingsStorage.h"

EngineDevices OpenDevices(const EngineOptions& options) {
    EngineDevices devices = HeadlessGameDevices();
    if (!options.dataDir.empty()) devices.settings = OpenSqliteSettings(options.dataDir / SettingsFileName);
    // The window first: with no display to show it on, the start stops there, before any
    // other line is printed.
    std::string icon(WindowIcon);
    if (!options.headless)
        devices.display = std::make_unique<SdlDisplay>(false, options.fullscreen, devices.pictures, icon);
    else if (!options.screenshot.empty())
        devices.display = std::make_unique<SdlDisplay>(true, false, devices.pictures, icon);
    if (!options.headless) devices.audio = std::make_unique<SdlMixerAudio>(devices.clips);
    return devices;
}
