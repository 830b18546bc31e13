#include "platform/base/Translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

#include "platform/base/Log.h"

extern char** environ;

// glibc's gettext: the catalogues are bound to their folder and read in UTF-8, and the
// language is chosen through LANGUAGE, which gettext honours for any locale but "C". So
// the messages' locale is "C.UTF-8", built into glibc since 2.35: the choice needs no
// generated locale, and numbers, dates and the other categories stay the "C" locale's,
// so logs and traces read the same in every language.
namespace {
std::string domain_;
std::string inUse_;
// The environment's LANGUAGE as the player set it, before Open() took the variable over.
std::string playersLanguage_;
bool opened_ = false;
unsigned generation_ = 0;
}  // namespace

namespace Translation {

void Open(const std::string& domain, const std::filesystem::path& folder) {
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) Log::Write("no C.UTF-8 locale: texts stay in English");
    if (!opened_) {
        const char* set = std::getenv("LANGUAGE");
        playersLanguage_ = set ? set : "";
        opened_ = true;
    }
    domain_ = domain;
    bindtextdomain(domain_.c_str(), folder.c_str());
    bind_textdomain_codeset(domain_.c_str(), "UTF-8");
    // Set now, while no other thread reads the environment: a later setenv of a name that
    // exists only swaps its value.
    setenv("LANGUAGE", "en", 1);
    Use(inUse_);
}

void Use(const std::string& language) {
    inUse_ = language;
    ++generation_;
    if (domain_.empty()) return;
    setenv("LANGUAGE", language.empty() ? "en" : language.c_str(), 1);
    // Naming the domain again tells gettext that the catalogues it has found are stale.
    textdomain(domain_.c_str());
}

const std::string& InUse() { return inUse_; }

unsigned Generation() { return generation_; }

const char* Text(const char* id) { return domain_.empty() || !*id ? id : dgettext(domain_.c_str(), id); }

const char* Plural(const char* one, const char* many, unsigned long count) {
    if (domain_.empty()) return count == 1 ? one : many;
    return dngettext(domain_.c_str(), one, many, count);
}

std::vector<std::string> PlayersEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view e(*entry);
        if (opened_ && e.starts_with("LANGUAGE=")) continue;
        entries.emplace_back(e);
    }
    if (opened_ && !playersLanguage_.empty()) entries.push_back("LANGUAGE=" + playersLanguage_);
    return entries;
}

std::vector<std::string> SystemLanguages() {
    auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = variable(name); !locale.empty()) break;
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::vector<std::string> wanted;
    const std::string list = opened_ ? playersLanguage_ : variable("LANGUAGE");
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) wanted.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    wanted.push_back(locale);
    return wanted;
}

}  // namespace Translation
