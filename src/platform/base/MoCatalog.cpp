/*
 * Reads a compiled gettext catalogue into a map from each key to its translated forms. Load()
 * passes the whole file to Parse(), which checks the size, magic number and revision and then
 * follows two tables of lengths and offsets, throwing at the first entry that does not fit. The
 * entry with the empty key is the header, which supplies the plural rule findPlural() chooses a
 * form with. The lookups return pointers into the map's own strings, or the caller's texts, so the
 * catalogue must outlive their use.
 */
#include "platform/base/MoCatalog.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace {
constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
// A catalogue of a game's texts is a few kilobytes; a file this large is no catalogue.
constexpr std::size_t MaxBytes = 16u << 20;

// Puts the number together byte by byte, so neither the host's byte order nor alignment matters:
// de 12 04 95 reads as 0x950412de unswapped. The caller makes sure that four bytes follow `at`.
std::uint32_t word(std::string_view bytes, std::size_t at, bool swapped) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        auto b = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]));
        v |= swapped ? b << (8 * (3 - i)) : b << (8 * i);
    }
    return v;
}

// Gives at least one part, even for an empty string, which is why key[0], forms[0] and
// forms.back() need no check elsewhere.
std::vector<std::string> split(std::string_view s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = s.find('\0', start);
        parts.emplace_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}
}  // namespace

MoCatalog MoCatalog::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::invalid_argument(file.string() + ": cannot read the catalogue");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Parse(bytes.str(), file.string());
}

MoCatalog MoCatalog::Parse(std::string_view bytes, const std::string& name) {
    auto bad = [&](const std::string& what) { return std::invalid_argument(name + ": " + what); };
    if (bytes.size() < 28 || bytes.size() > MaxBytes) throw bad("not a catalogue (size " + std::to_string(bytes.size()) + ")");
    const std::uint32_t magic = word(bytes, 0, false);
    if (magic != Magic && magic != SwappedMagic) throw bad("not a catalogue (no .mo magic number)");
    const bool swapped = magic == SwappedMagic;
    // The upper 16 bits are the major revision; 0 and 1 are read, whatever the minor one.
    if (word(bytes, 4, swapped) >> 16 > 1) throw bad("catalogue revision " + std::to_string(word(bytes, 4, swapped)) + " unknown");
    const std::size_t count = word(bytes, 8, swapped);
    const std::size_t originals = word(bytes, 12, swapped);
    const std::size_t translations = word(bytes, 16, swapped);
    // One string's length and place in a table of them, checked to lie in the file.
    auto string = [&](std::size_t table, std::size_t i) {
        const std::size_t at = table + 8 * i;
        if (at + 8 > bytes.size()) throw bad("string table " + std::to_string(i) + " outside the file");
        const std::size_t length = word(bytes, at, swapped);
        const std::size_t offset = word(bytes, at + 4, swapped);
        // The length must be strictly less, leaving room for the NUL after the string: in a file
        // of 100 bytes, offset 90 allows at most 9. Testing the offset first keeps the subtraction
        // from wrapping.
        if (offset > bytes.size() || length >= bytes.size() - offset) throw bad("string " + std::to_string(i) + " outside the file");
        return bytes.substr(offset, length);
    };
    // Each string takes 8 bytes in both tables, so 16 bytes per string is the least a file can
    // hold.
    if (count > bytes.size() / 16) throw bad("more strings (" + std::to_string(count) + ") than the file holds");
    MoCatalog catalogue;
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<std::string> key = split(string(originals, i));
        std::vector<std::string> forms = split(string(translations, i));
        if (key[0].empty()) {
            const std::string& header = forms[0];
            // "nplurals=" does not match this search, so a header without a plural expression
            // keeps the default rule.
            if (header.find("plural=") != std::string::npos) catalogue.rule_ = PluralRule(header);
            continue;
        }
        // Only the singular is kept as the key, so findPlural() looks up by `one` alone.
        catalogue.ids_.push_back(key[0]);
        catalogue.entries_[key[0]] = Entry{std::move(forms)};
    }
    return catalogue;
}

const char* MoCatalog::find(const char* id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : it->second.forms[0].c_str();
}

const char* MoCatalog::findPlural(const char* one, const char* many, unsigned long count) const {
    auto it = entries_.find(one);
    if (it == entries_.end()) return count == 1 ? one : many;
    const std::vector<std::string>& forms = it->second.forms;
    const unsigned long form = rule_.index(count);
    // An entry may have fewer forms than the rule counts; its last one then serves.
    return form < forms.size() ? forms[form].c_str() : forms.back().c_str();
}
