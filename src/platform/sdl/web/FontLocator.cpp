#include "platform/sdl/FontLocator.h"

#include <stdexcept>

// The browser has no font files to find: the build packs one into the page's data at
// this path.
std::filesystem::path FontLocator::sans() {
    std::filesystem::path file = "/fonts/sans.ttf";
    if (!std::filesystem::exists(file)) throw std::runtime_error("the page's data holds no font at " + file.string());
    return file;
}
