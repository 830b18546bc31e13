#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/LevelProfile.h"
#include "rules/SceneNames.h"

// One row of the level table: what makes a level hard, the picture set behind it, and
// the most shots a win may take for one, two and three stars (all 0 in a table without
// them).
struct LevelTableRow {
    static constexpr int Stars = 3;
    LevelProfile profile;
    int backgroundSet = 0;
    std::array<int, Stars> starShots{};
};

// A level table that cannot start the game: malformed, unreadable or missing. The message
// names the file (and line and field).
struct LevelTableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// No level table in any place the game looks for one: a broken installation, not a
// malformed table.
struct LevelTableMissing : LevelTableError {
    using LevelTableError::LevelTableError;
};

// The 100 levels' numbers, read from "levels.csv" (see Locate). A malformed
// table stops start-up: the error names the file, the line and the field. Values out of
// the playable ranges are kept as written; the profile's getters clamp them. The star
// shots must be positive and fall from one star to three (fewer shots, more stars). A
// table of the first four columns alone (ShortHeader), or one with the score thresholds
// stars once came from (ScoreHeader), still loads, with no stars to earn until they are
// computed again.
class LevelTable {
public:
    static constexpr int LevelCount = GameSceneNames::LevelCount;
    static constexpr const char* Header =
        "_timeToPushDown,_initRows,_numberOfDifferentColors,backgroundSet,starShots1,starShots2,starShots3";
    static constexpr const char* ScoreHeader =
        "_timeToPushDown,_initRows,_numberOfDifferentColors,backgroundSet,starScore1,starScore2,starScore3";
    static constexpr const char* ShortHeader = "_timeToPushDown,_initRows,_numberOfDifferentColors,backgroundSet";

    // A table is 101 short lines; anything much larger is not one.
    static constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

    // Throws LevelTableError naming the file (and line and field) that is wrong. A UTF-8
    // byte-order mark and CRLF line ends (a spreadsheet's export) are read as plain text.
    static LevelTable Load(const std::filesystem::path& file);
    static LevelTable Parse(std::istream& in, const std::string& fileName);
    // The places a binary in `binaryDir` looks for its table, first match wins: "data/levels.csv"
    // beside it (a build folder), then "../share/hexpop/levels.csv" (an installed game).
    static std::vector<std::filesystem::path> SearchPaths(const std::filesystem::path& binaryDir);
    // The first of SearchPaths that exists; throws LevelTableMissing naming them all.
    static std::filesystem::path Locate(const std::filesystem::path& binaryDir);
    // Locate for the running binary (see RunningBinaryDir).
    static std::filesystem::path Locate();

    const std::vector<LevelTableRow>& rows() const { return rows_; }
    // The table as "levels.csv" holds it, with the full header (Parse reads it back).
    std::string Format() const;
    // Throws std::invalid_argument unless the shots are positive and falling, and
    // std::out_of_range for a level the table does not have.
    void setStarShots(int number, const std::array<int, LevelTableRow::Stars>& shots);
    // Level numbers count from 1.
    const LevelTableRow& level(int number) const { return rows_.at(static_cast<std::size_t>(number - 1)); }

private:
    std::vector<LevelTableRow> rows_;
};
