#pragma once
#include <filesystem>

// Finds the sans-serif font file the game draws its text with (through fontconfig on the
// desktop, packed with the page in the browser).
class FontLocator {
public:
    // The file of the best match for the plain sans-serif family; throws
    // std::runtime_error if fontconfig knows no font at all.
    static std::filesystem::path sans();
};
