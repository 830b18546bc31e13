/*
 * Turns the level table's text into checked rows and back, and finds the file on disk. Load reads
 * the file and hands its text to Parse, which picks the table kind from the header and sends each
 * later non-blank line through parseRow. The first fault throws a LevelTableError, so a caller
 * gets a complete table of LevelCount rows or none. Star shots are checked both when read and when
 * set later.
 */
#include "scenes/LevelTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/base/BinaryLocation.h"
#include "platform/base/Excerpt.h"
#include "platform/base/FileText.h"

namespace {
// In column order: the first ShortFieldCount names belong to all three kinds of table, and the
// array's length is also the field count of the two longer kinds.
constexpr std::array<std::string_view, 7> FieldNames{"_timeToPushDown", "_initRows", "_numberOfDifferentColors",
                                                     "backgroundSet",   "starShots1", "starShots2", "starShots3"};
constexpr std::array<std::string_view, 3> ScoreFieldNames{"starScore1", "starScore2", "starScore3"};
constexpr std::size_t ShortFieldCount = 4;

// The three kinds of table: which star columns follow the first four.
enum class StarColumns { None, Shots, Scores };

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Also drops a trailing '\r', which getline leaves on lines that end in CRLF.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The fields are views into `line`, so the text behind it must outlive them. Empty fields are
// kept: "5,,7" gives three and "5," gives two, which lets a missing value be reported by its name.
// Quotes have no special meaning.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        auto comma = line.find(',');
        fields.push_back(trim(line.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

// Carries the position of one line, such as "levels.csv:7: ", so that the checks below can report
// a fault without being passed the file and line.
class RowReader {
public:
    RowReader(const std::string& file, int line) : where_(file + ":" + std::to_string(line) + ": ") {}

    [[noreturn]] void fail(const std::string& what) const { throw LevelTableError(where_ + what); }

    // The whole field must be one integer. "-3" passes, while "+3", "3.5" and "12x" fail, because
    // from_chars takes no plus sign and stops at the first character that does not fit. Numbers
    // too far below zero get the "too large" message as well.
    int number(std::string_view text, std::string_view field) const {
        if (text.empty()) fail("field " + std::string(field) + " is empty");
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc::result_out_of_range)
            fail("field " + std::string(field) + " is too large: '" + Excerpt(text) + "'");
        if (ec != std::errc() || end != text.data() + text.size())
            fail("field " + std::string(field) + " is not a whole number: '" + Excerpt(text) + "'");
        return value;
    }

private:
    std::string where_;
};

// The row's star fields: positive, each below the one before (`names` are the header's).
template <class Names>
std::array<int, LevelTableRow::Stars> starFields(const std::vector<std::string_view>& fields, const RowReader& reader,
                                                 const Names& names, bool falling) {
    // The caller must have checked the field count already, since the star columns are indexed
    // here without a check.
    std::array<int, LevelTableRow::Stars> values{};
    for (std::size_t star = 0; star < values.size(); ++star) {
        const std::string name(names[star]);
        const int value = reader.number(fields[ShortFieldCount + star], name);
        if (value <= 0) reader.fail("field " + name + " must be positive, not " + std::to_string(value));
        const int before = star > 0 ? values[star - 1] : 0;
        // Equal neighbours fail in both directions. When falling, 30,20,10 passes, but 30,30,10
        // stops at the second value with "must be below starShots1 (30), not 30".
        if (star > 0 && (falling ? value >= before : value <= before))
            reader.fail("field " + name + " must be " + (falling ? "below " : "above ") + std::string(names[star - 1]) +
                        " (" + std::to_string(before) + "), not " + std::to_string(value));
        values[star] = value;
    }
    return values;
}

LevelTableRow parseRow(std::string_view line, const RowReader& reader, StarColumns stars) {
    const std::size_t count = stars == StarColumns::None ? ShortFieldCount : FieldNames.size();
    auto fields = splitFields(line);
    auto nameAt = [&](std::size_t i) {
        return std::string(stars == StarColumns::Scores && i >= ShortFieldCount ? ScoreFieldNames[i - ShortFieldCount]
                                                                                : FieldNames[i]);
    };
    // The number of fields found is also the index of the first one missing: a star-shot row with
    // five fields reports starShots2. Both count checks must come before the fields are indexed
    // below.
    if (fields.size() < count) reader.fail("field " + nameAt(fields.size()) + " is missing");
    if (fields.size() > count)
        reader.fail("unexpected field after " + nameAt(count - 1) + ": '" + Excerpt(fields[count]) + "'");
    LevelTableRow row;
    row.profile._timeToPushDown = reader.number(fields[0], FieldNames[0]);
    row.profile._initRows = reader.number(fields[1], FieldNames[1]);
    row.profile._numberOfDifferentColors = reader.number(fields[2], FieldNames[2]);
    row.backgroundSet = reader.number(fields[3], FieldNames[3]);
    // Score thresholds are checked as they always were, then dropped: stars now count shots.
    if (stars == StarColumns::Scores) starFields(fields, reader, ScoreFieldNames, false);
    // An iterator to the fifth name makes names[0] mean starShots1 inside starFields. The other
    // kinds of table leave the row's starShots at zero.
    if (stars == StarColumns::Shots) row.starShots = starFields(fields, reader, FieldNames.begin() + ShortFieldCount, true);
    return row;
}
}  // namespace

LevelTable LevelTable::Parse(std::istream& in, const std::string& fileName) {
    LevelTable table;
    std::string line;
    int lineNumber = 0;
    bool headerSeen = false;
    StarColumns stars = StarColumns::Shots;
    while (std::getline(in, line)) {
        ++lineNumber;
        // The view points into `line` and is valid until the next getline; parseRow copies the
        // numbers out before that.
        std::string_view text = trim(line);
        if (lineNumber == 1 && text.starts_with(ByteOrderMark)) text = trim(text.substr(ByteOrderMark.size()));
        // Blank lines (a trailing newline, a gap an editor left) carry no level.
        if (text.empty()) continue;
        // Blank lines were counted too, so the reported number matches what an editor shows.
        RowReader reader(fileName, lineNumber);
        if (!headerSeen) {
            const std::vector<std::string_view> header = splitFields(text);
            // Headers are compared field by field after trimming, so spaces around the names do no
            // harm. The match decides how all the later rows are read.
            if (header == splitFields(ShortHeader))
                stars = StarColumns::None;
            else if (header == splitFields(ScoreHeader))
                stars = StarColumns::Scores;
            else if (header != splitFields(Header))
                reader.fail("the header must read '" + std::string(Header) + "'");
            headerSeen = true;
            continue;
        }
        // Checked before the row is parsed, so a surplus row is reported as one too many even if
        // it is malformed as well.
        if (static_cast<int>(table.rows_.size()) == LevelCount)
            reader.fail("more than " + std::to_string(LevelCount) + " levels");
        table.rows_.push_back(parseRow(text, reader, stars));
    }
    if (!headerSeen) throw LevelTableError(fileName + ": empty, expected the header '" + std::string(Header) + "'");
    // Too many rows already failed inside the loop, so what is caught here is a table that is too
    // short.
    if (static_cast<int>(table.rows_.size()) != LevelCount)
        throw LevelTableError(fileName + ": holds " + std::to_string(table.rows_.size()) + " levels, expected " +
                                 std::to_string(LevelCount));
    return table;
}

std::string LevelTable::Format() const {
    // A table without stars is written as it was read, in the short form.
    bool stars = std::any_of(rows_.begin(), rows_.end(), [](const LevelTableRow& r) { return r.starShots[0] > 0; });
    // A table read with score thresholds also comes out in the short form, as Parse dropped them,
    // unless star shots have been set since.
    std::string out = std::string(stars ? Header : ShortHeader) + "\n";
    for (const LevelTableRow& row : rows_) {
        out += std::to_string(row.profile._timeToPushDown) + "," + std::to_string(row.profile._initRows) + "," +
               std::to_string(row.profile._numberOfDifferentColors) + "," + std::to_string(row.backgroundSet);
        if (stars)
            for (int shots : row.starShots) out += "," + std::to_string(shots);
        out += "\n";
    }
    return out;
}

void LevelTable::setStarShots(int number, const std::array<int, LevelTableRow::Stars>& shots) {
    // All the values are checked before the row is touched, so a rejected call leaves the table as
    // it was.
    for (std::size_t i = 0; i < shots.size(); ++i)
        if (shots[i] <= 0 || (i > 0 && shots[i] >= shots[i - 1]))
            throw std::invalid_argument("level " + std::to_string(number) + ": star shots must be positive and falling");
    // Level 0 becomes a huge index after the cast, so at() throws for it just as for a number past
    // the end.
    rows_.at(static_cast<std::size_t>(number - 1)).starShots = shots;
}

LevelTable LevelTable::Load(const std::filesystem::path& file) {
    FileText read = FileText::Read(file, MaxFileBytes);
    // Read failures are turned into the same error type as malformed content, so callers handle
    // one kind.
    if (!read.error.empty()) throw LevelTableError(file.string() + ": " + read.error + " (the level table)");
    std::istringstream in(read.text);
    return Parse(in, file.string());
}

std::vector<std::filesystem::path> LevelTable::SearchPaths(const std::filesystem::path& binaryDir) {
    // lexically_normal folds ".." by text alone, without looking at the disk: for /opt/game/bin
    // the second place becomes /opt/game/share/hexpop/levels.csv.
    return {(binaryDir / "data" / "levels.csv").lexically_normal(),
            (binaryDir / ".." / "share" / "hexpop" / "levels.csv").lexically_normal()};
}

std::filesystem::path LevelTable::Locate(const std::filesystem::path& binaryDir) {
    const auto places = SearchPaths(binaryDir);
    std::string tried;
    for (const auto& place : places) {
        // With an error code, a place that cannot be examined counts as not found and the search
        // goes on, where the other overload would throw.
        std::error_code ec;
        if (std::filesystem::is_regular_file(place, ec)) return place;
        tried += (tried.empty() ? "" : " nor ") + place.string();
    }
    throw LevelTableMissing("no level table: found neither " + tried);
}

std::filesystem::path LevelTable::Locate() { return Locate(RunningBinaryDir()); }
