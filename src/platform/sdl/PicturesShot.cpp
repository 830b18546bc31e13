/*
 * Picks a free file name for a screenshot, has the display write the picture there, and turns the
 * outcome into a translated note for the player. Problems come back as text, not as a separate
 * status.
 */
#include "platform/sdl/PicturesShot.h"

#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/Message.h"
#include "platform/base/XdgDirs.h"
#include "platform/engine/Display.h"

namespace fs = std::filesystem;

fs::path PicturesShotFile(const fs::path& folder, std::time_t now) {
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "hexpop-%Y-%m-%d-%H%M%S", &local);
    std::error_code ec;
    fs::path file = folder / (std::string(stamp) + ".png");
    // A second shot at 03:04:05 finds "...-030405.png" taken and tries "...-030405-2.png", then
    // "-3". With `ec` given, a failed check counts as not existing, which ends the loop instead of
    // throwing.
    for (int copy = 2; fs::exists(file, ec); ++copy) file = folder / (std::string(stamp) + "-" + std::to_string(copy) + ".png");
    return file;
}

std::string SaveShotToPictures(Display& display) {
    const fs::path folder = XdgDirs::PicturesDir();
    if (folder.empty()) {
        Log::Write("screenshot not taken: no home folder to find a pictures folder in");
        return tr("Screenshot not saved: no pictures folder").str();
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = PicturesShotFile(folder, std::time(nullptr));
    if (!display.saveScreenshot(file)) return tr("Screenshot not saved (see the log)").str();
    Log::Write("screenshot saved to " + file.string());
    // The folder is the player's own; the file's name is what tells this shot apart.
    return tr("Screenshot saved: %s").arg(file.filename().string()).str();
}
