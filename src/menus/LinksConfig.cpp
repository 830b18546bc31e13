/*
 * Reads the three link addresses and throws ConfigError at the first that is not a web address,
 * when the fields before it have already been read.
 */
#include "menus/LinksConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/json/ConfigSection.h"

namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

bool isWebAddress(std::string_view url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}
}  // namespace

void LinksConfig::read(ConfigSection& section) {
    const std::array<std::pair<std::string_view, std::string*>, 3> keys{
        {{"website", &website}, {"facebook", &facebook}, {"instagram", &instagram}}};
    for (auto [key, value] : keys) {
        section.read(key, *value);
        if (!isWebAddress(*value))
            throw ConfigError(section.path() + "." + std::string(key) + ": expected an http:// or https:// address");
    }
    section.finish();
}
