#include "platform/base/Translation.h"

#include <emscripten.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/MoCatalog.h"

// The browser has no gettext: the page carries the same compiled catalogues, read here.
namespace {
std::string domain_;
std::filesystem::path folder_;
std::string inUse_;
unsigned generation_ = 0;
MoCatalog catalogue_;

// The browser's languages, most wanted first, one a line.
EM_JS(char*, browserLanguages, (), {
    const list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    return allocateUTF8(list.join("\n"));
});
// The page's own words (its prompt, notices and end screen) come from the same catalogue:
// it is handed every text the catalogue has and its translation, by turns, split by the
// unit separator; none puts it back in English.
EM_JS(void, givePageWords, (const char* pairs), {
    if (typeof window !== "undefined" && window.hexpopPage && window.hexpopPage.useWords)
        window.hexpopPage.useWords(UTF8ToString(pairs).split(String.fromCharCode(31)));
});

MoCatalog load(const std::string& language) {
    if (domain_.empty() || language.empty()) return {};
    const std::filesystem::path file = folder_ / language / "LC_MESSAGES" / (domain_ + ".mo");
    try {
        return MoCatalog::Load(file);
    } catch (const std::invalid_argument& e) {
        Log::Write(std::string("texts stay in English: ") + e.what());
        return {};
    }
}

void tellPage() {
    std::string pairs;
    for (const std::string& id : catalogue_.ids()) {
        if (!pairs.empty()) pairs += '\x1f';
        const char* found = catalogue_.find(id.c_str());
        pairs += id + '\x1f' + (found ? found : id.c_str());
    }
    givePageWords(pairs.c_str());
}
}  // namespace

namespace Translation {

void Open(const std::string& domain, const std::filesystem::path& folder) {
    domain_ = domain;
    folder_ = folder;
    Use(inUse_);
}

void Use(const std::string& language) {
    inUse_ = language;
    ++generation_;
    catalogue_ = load(language);
    tellPage();
}

const std::string& InUse() { return inUse_; }

unsigned Generation() { return generation_; }

const char* Text(const char* id) {
    const char* found = catalogue_.find(id);
    return found ? found : id;
}

const char* Plural(const char* one, const char* many, unsigned long count) {
    return catalogue_.findPlural(one, many, count);
}

// The page starts no programs, and its environment is emscripten's own.
std::vector<std::string> PlayersEnvironment() { return {}; }

std::vector<std::string> SystemLanguages() {
    char* joined = browserLanguages();
    std::string list = joined ? joined : "";
    free(joined);
    std::vector<std::string> wanted;
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) wanted.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return wanted;
}

}  // namespace Translation
