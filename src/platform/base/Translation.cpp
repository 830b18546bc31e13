/*
 * Finds the catalogue folder and picks which available language serves the player. Match passes
 * wanted and available names alike through parse and joined, so "pt-br.UTF-8" and "pt_BR" compare
 * equal. It hands back the available entry in its own spelling, not the normalised one.
 */
#include "platform/base/Translation.h"

#include <algorithm>
#include <cctype>

namespace {
struct LocaleName {
    std::string language;
    std::string country;
};

// "pt-br.UTF-8@euro" -> {"pt", "BR"}.
LocaleName parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    LocaleName parsed;
    std::size_t cut = name.find_first_of("_-");
    for (char c : name.substr(0, cut)) parsed.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (cut != std::string_view::npos)
        for (char c : name.substr(cut + 1)) parsed.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return parsed;
}

std::string joined(const LocaleName& n) { return n.country.empty() ? n.language : n.language + "_" + n.country; }
}  // namespace

namespace Translation {

std::filesystem::path Locate(const std::filesystem::path& binaryDir) {
    const std::filesystem::path places[] = {(binaryDir / "locale").lexically_normal(),
                                            (binaryDir / ".." / "share" / "locale").lexically_normal()};
    for (const auto& place : places) {
        // With an error code, a place that is missing or cannot be read counts as no directory
        // instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(place, ec)) return place;
    }
    return places[0];
}

std::string Match(const std::vector<std::string>& wanted, const std::vector<std::string>& available) {
    for (const std::string& name : wanted) {
        const LocaleName want = parse(name);
        if (want.language.empty()) continue;
        // English ends the search rather than being skipped: {"en_GB", "de"} gives "" even where
        // "de" is available.
        if (want.language == "c" || want.language == "posix" || want.language == "en") return "";
        auto find = [&](auto&& good) { return std::find_if(available.begin(), available.end(), good); };
        if (auto it = find([&](const std::string& a) { return joined(parse(a)) == joined(want); }); it != available.end())
            return *it;
        if (auto it = find([&](const std::string& a) { return joined(parse(a)) == want.language; }); it != available.end())
            return *it;
        // A wanted name goes through all three passes before the next one is tried, so {"pt_PT",
        // "de"} against {"de", "pt_BR"} gives "pt_BR", not "de".
        if (auto it = find([&](const std::string& a) { return parse(a).language == want.language; }); it != available.end())
            return *it;
    }
    return "";
}

}  // namespace Translation
