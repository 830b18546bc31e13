#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Message.h"

class Settings;

// The languages the game speaks, each named in itself, and the player's choice among them
// (OptionKeys::Language). The list matches po/LINGUAS, English first: a language is added
// by its catalogue there and its line here.
namespace GameLanguages {

struct Language {
    const char* code;  // its catalogue's name, "" for English (the texts' own language)
    const char* name;  // in itself
};
std::span<const Language> All();

// The stored number for a language code (see OptionKeys::Language); 0 for none.
std::int32_t Packed(std::string_view code);

// The player's choice: an entry of All(), or null when the game follows the system.
const Language* Chosen(const Settings& settings);
// What the texts show: the player's choice, else the system's best match, else English.
std::string InEffect(const Settings& settings);
// Shows the texts in InEffect() from now on (at once, on every screen).
void Apply(const Settings& settings);
// The next choice after the stored one: the system's, then each language in turn. Stores
// and applies it.
void ChooseNext(Settings& settings);
// The options' row: "Language: Deutsch", or "Language: Auto (Deutsch)" when it follows
// the system.
Message Reading(const Settings& settings);

}  // namespace GameLanguages
