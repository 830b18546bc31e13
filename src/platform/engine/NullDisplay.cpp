/*
 * Logs each screenshot request and reports failure, writing no image file.
 */
#include "platform/engine/NullDisplay.h"

#include "platform/base/Log.h"

bool NullDisplay::saveScreenshot(const std::filesystem::path& file) {
    Log::Write("no display to take the screenshot " + file.string() + " with");
    return false;
}
