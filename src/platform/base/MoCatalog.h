#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/PluralRule.h"

// A compiled gettext catalogue (the .mo files msgfmt writes), read whole into memory:
// the browser's way to the same translations the desktop reads through the C library.
class MoCatalog {
public:
    // An empty catalogue: every text is its own translation, plurals the English way.
    MoCatalog() = default;
    // Throws std::invalid_argument naming the file and what is wrong with it.
    static MoCatalog Load(const std::filesystem::path& file);
    static MoCatalog Parse(std::string_view bytes, const std::string& name);

    // The translation of `id`, or null when the catalogue has none.
    const char* find(const char* id) const;
    // The form for `count` of the text with plural `many`; `one` or `many` when untranslated.
    const char* findPlural(const char* one, const char* many, unsigned long count) const;
    // Every key of the catalogue but the header, in the file's order.
    const std::vector<std::string>& ids() const { return ids_; }
    const PluralRule& pluralRule() const { return rule_; }

private:
    struct Entry {
        // The forms, one for a text without a plural.
        std::vector<std::string> forms;
    };
    std::unordered_map<std::string, Entry> entries_;
    std::vector<std::string> ids_;
    PluralRule rule_;
};
