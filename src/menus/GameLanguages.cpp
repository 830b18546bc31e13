/*
 * Keeps the player's language as one number in the settings and turns it back into an entry of the
 * fixed list. Chosen() finds the entry by packing each code and comparing, InEffect() falls back
 * on the system's languages when there is none, and Apply() hands the result to Translation.
 * ChooseNext() must store before it applies, since Apply() reads the choice from the settings.
 */
#include "menus/GameLanguages.h"

#include <array>
#include <vector>

#include "rules/OptionKeys.h"
#include "platform/base/Translation.h"
#include "platform/engine/Settings.h"

namespace GameLanguages {

namespace {
constexpr std::array<Language, 12> Languages{{
    {"", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"tr", "Türkçe"},
    {"el", "Ελληνικά"},
    {"ru", "Русский"},
    {"uk", "Українська"},
}};

const Language* withCode(std::string_view code) {
    for (const Language& l : Languages)
        if (code == l.code) return &l;
    return nullptr;
}
}  // namespace

std::span<const Language> All() { return Languages; }

// Places one byte per letter, lowest first, and drops the underscore: "de" gives 100 + 101 * 256 =
// 25956, and "pt_BR" fills all four bytes. Letters past the fourth are ignored.
std::int32_t Packed(std::string_view code) {
    std::uint32_t packed = 0;
    int shift = 0;
    for (char c : code) {
        if (c == '_' || shift >= 32) continue;
        packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << shift;
        shift += 8;
    }
    // English packs as 0 too, so it is stored as a letter of its own.
    if (code.empty()) packed = 'e' | 'n' << 8;
    return static_cast<std::int32_t>(packed);
}

const Language* Chosen(const Settings& settings) {
    const std::int32_t stored = settings.getInt(OptionKeys::Language, 0);
    if (stored == 0) return nullptr;
    for (const Language& l : Languages)
        if (Packed(l.code) == stored) return &l;
    // A stored number that fits no entry counts as following the system.
    return nullptr;
}

std::string InEffect(const Settings& settings) {
    if (const Language* chosen = Chosen(settings)) return chosen->code;
    std::vector<std::string> codes;
    // English has an empty code, which is no name to match, so it is left out.
    for (const Language& l : Languages)
        if (*l.code) codes.emplace_back(l.code);
    return Translation::Match(Translation::SystemLanguages(), codes);
}

void Apply(const Settings& settings) {
    std::string language = InEffect(settings);
    if (language != Translation::InUse()) Translation::Use(language);
}

void ChooseNext(Settings& settings) {
    const Language* chosen = Chosen(settings);
    std::int32_t next = Packed(Languages.front().code);
    // Storing 0 closes the round: after the last language comes the system's choice, then English,
    // then German.
    if (chosen == &Languages.back()) next = 0;
    else if (chosen) next = Packed((chosen + 1)->code);
    settings.setInt(OptionKeys::Language, next);
    Apply(settings);
}

Message Reading(const Settings& settings) {
    const Language* shown = Chosen(settings);
    if (shown) return tr("Language: %s").arg(shown->name);
    const Language* system = withCode(InEffect(settings));
    // TRANSLATORS: the game follows the system's language, named after it.
    return tr("Language: Auto (%s)").arg(system ? system->name : Languages.front().name);
}

}  // namespace GameLanguages
