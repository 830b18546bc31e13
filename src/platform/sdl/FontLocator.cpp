/*
 * Asks fontconfig for the best match to "sans" and returns its file, using a configuration loaded
 * for this call and destroyed before the result is checked.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

std::filesystem::path FontLocator::sans() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw std::runtime_error("fontconfig could not load its configuration");
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans"));
    // Matching expects both substitutions first: the configuration's rules, then defaults for
    // whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::filesystem::path file;
    FcChar8* name = nullptr;
    // The string belongs to match, so it is copied into file before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    if (file.empty() || !std::filesystem::exists(file))
        throw std::runtime_error("no sans-serif font found through fontconfig (install fonts-dejavu-core)");
    return file;
}
