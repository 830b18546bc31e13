#pragma once
#include <filesystem>

// Finds a system font file through fontconfig.
class FontLocator {
public:
    // The file of the best match for the plain sans-serif family; throws
    // std::runtime_error if fontconfig knows no font at all.
    static std::filesystem::path sans();
};
