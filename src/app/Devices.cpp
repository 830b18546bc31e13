#include "app/Devices.h"

#include "app/GameServices.h"
#include "content/GameContent.h"
#include "platform/base/AheadResult.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/store/SqliteSettingsStorage.h"

EngineDevices OpenDevices(const EngineOptions& options) {
    EngineDevices devices = HeadlessGameDevices();
    // A fresh store syncs the files it makes: that runs beside the window's opening.
    AheadResult<std::unique_ptr<Settings>> settings([dir = options.dataDir]() -> std::unique_ptr<Settings> {
        if (dir.empty()) return nullptr;
        return OpenSqliteSettings(dir / SettingsFileName);
    });
    // The window first: with no display to show it on, the start stops there, before any
    // other line is printed (a store that cannot be made is still said first, as it comes
    // first).
    std::string icon(WindowIcon);
    try {
        if (!options.headless)
            devices.display = std::make_unique<SdlDisplay>(false, options.fullscreen, devices.pictures, icon);
        else if (!options.screenshot.empty())
            devices.display = std::make_unique<SdlDisplay>(true, false, devices.pictures, icon);
    } catch (...) {
        settings.finish();
        throw;
    }
    if (std::unique_ptr<Settings>& opened = settings.finish()) devices.settings = std::move(opened);
    if (!options.headless) devices.audio = std::make_unique<SdlMixerAudio>(devices.clips);
    return devices;
}
