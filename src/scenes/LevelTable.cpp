#include "scenes/LevelTable.h"

#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace {
constexpr std::array<std::string_view, 4> FieldNames{"_timeToPushDown", "_initRows", "_numberOfDifferentColors",
                                                     "backgroundSet"};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        auto comma = line.find(',');
        fields.push_back(trim(line.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

class RowReader {
public:
    RowReader(const std::string& file, int line) : where_(file + ":" + std::to_string(line) + ": ") {}

    [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error(where_ + what); }

    int number(std::string_view text, std::string_view field) const {
        if (text.empty()) fail("field " + std::string(field) + " is empty");
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc::result_out_of_range)
            fail("field " + std::string(field) + " is too large: '" + std::string(text) + "'");
        if (ec != std::errc() || end != text.data() + text.size())
            fail("field " + std::string(field) + " is not a whole number: '" + std::string(text) + "'");
        return value;
    }

private:
    std::string where_;
};

LevelTableRow parseRow(std::string_view line, const RowReader& reader) {
    auto fields = splitFields(line);
    if (fields.size() < FieldNames.size())
        reader.fail("field " + std::string(FieldNames[fields.size()]) + " is missing");
    if (fields.size() > FieldNames.size())
        reader.fail("unexpected field after " + std::string(FieldNames.back()) + ": '" +
                    std::string(fields[FieldNames.size()]) + "'");
    LevelTableRow row;
    row.profile._timeToPushDown = reader.number(fields[0], FieldNames[0]);
    row.profile._initRows = reader.number(fields[1], FieldNames[1]);
    row.profile._numberOfDifferentColors = reader.number(fields[2], FieldNames[2]);
    row.backgroundSet = reader.number(fields[3], FieldNames[3]);
    return row;
}
}  // namespace

LevelTable LevelTable::Parse(std::istream& in, const std::string& fileName) {
    LevelTable table;
    std::string line;
    int lineNumber = 0;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string_view text = trim(line);
        // Blank lines (a trailing newline, a gap an editor left) carry no level.
        if (text.empty()) continue;
        RowReader reader(fileName, lineNumber);
        if (!headerSeen) {
            if (splitFields(text) != splitFields(Header))
                reader.fail("the header must read '" + std::string(Header) + "'");
            headerSeen = true;
            continue;
        }
        if (static_cast<int>(table.rows_.size()) == LevelCount)
            reader.fail("more than " + std::to_string(LevelCount) + " levels");
        table.rows_.push_back(parseRow(text, reader));
    }
    if (!headerSeen) throw std::runtime_error(fileName + ": empty, expected the header '" + std::string(Header) + "'");
    if (static_cast<int>(table.rows_.size()) != LevelCount)
        throw std::runtime_error(fileName + ": holds " + std::to_string(table.rows_.size()) + " levels, expected " +
                                 std::to_string(LevelCount));
    return table;
}

LevelTable LevelTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read (the level table)");
    return Parse(in, file.string());
}

std::vector<std::filesystem::path> LevelTable::SearchPaths(const std::filesystem::path& binaryDir) {
    return {(binaryDir / "data" / "levels.csv").lexically_normal(),
            (binaryDir / ".." / "share" / "hexpop" / "levels.csv").lexically_normal()};
}

std::filesystem::path LevelTable::Locate(const std::filesystem::path& binaryDir) {
    const auto places = SearchPaths(binaryDir);
    std::string tried;
    for (const auto& place : places) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(place, ec)) return place;
        tried += (tried.empty() ? "" : " nor ") + place.string();
    }
    throw LevelTableMissing("no level table: found neither " + tried);
}

std::filesystem::path LevelTable::Locate() {
    std::error_code ec;
    auto binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error("/proc/self/exe: cannot find the running binary (" + ec.message() + ")");
    return Locate(binary.parent_path());
}
