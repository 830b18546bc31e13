#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The one way to the translated texts, the same on the desktop and in the browser: the
// desktop reads the compiled catalogues (<folder>/<language>/LC_MESSAGES/<domain>.mo)
// through the C library's gettext, the browser the same files through MoCatalog. Before
// Open() and in English every text is its own key. Main thread only.
namespace Translation {

// Where the catalogues travel with a program in `binaryDir`: "locale" beside it (the build
// folder, the page's files) or "../share/locale" (installed). The first that exists, else
// the first.
std::filesystem::path Locate(const std::filesystem::path& binaryDir);

// Reads catalogues of `domain` from `folder` from now on. Call once, before any thread
// starts (the desktop keeps the language in the process's environment).
void Open(const std::string& domain, const std::filesystem::path& folder);

// Shows texts in `language` ("de", "pt_BR"; "" is English) from now on; texts already
// on screen follow at their next drawing. A language without a catalogue shows English.
void Use(const std::string& language);
const std::string& InUse();

// Grows at every Use(), so that what keeps a text made in one language makes it again.
unsigned Generation();

// `id` in the language in use, or `id` itself where the catalogue has none.
const char* Text(const char* id);
// The form for `count` of a text with a plural, or `one`/`many` the English way.
const char* Plural(const char* one, const char* many, unsigned long count);

// The languages the system asks for, most wanted first, as locale names ("de_DE.UTF-8",
// "pt-BR"): the environment's LANGUAGE, LC_ALL, LC_MESSAGES and LANG on the desktop,
// navigator.languages in the browser.
std::vector<std::string> SystemLanguages();

// The process's environment as the player gave it, one "NAME=value" an entry: what a
// program the game starts (the web browser) should inherit, without the LANGUAGE the
// desktop's choice of catalogue set.
std::vector<std::string> PlayersEnvironment();

// The first of `wanted` (locale names as above) that one of `available` serves: the same
// language and country, else the language alone, else the language in another country.
// "" when none does, or when English (or the "C" locale) comes first.
std::string Match(const std::vector<std::string>& wanted, const std::vector<std::string>& available);

}  // namespace Translation
