#pragma once
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "board/LevelProfile.h"

// One row of the level table: what makes a level hard, and the picture set behind it.
struct LevelTableRow {
    LevelProfile profile;
    int backgroundSet = 0;
};

// The 100 levels' numbers, read from "data/levels.csv" beside the binary. A malformed
// table stops start-up: the error names the file, the line and the field. Values out of
// the playable ranges are kept as written; the profile's getters clamp them.
class LevelTable {
public:
    static constexpr int LevelCount = 100;
    static constexpr const char* Header = "_timeToPushDown,_initRows,_numberOfDifferentColors,backgroundSet";

    // Throws std::runtime_error naming the file (and line and field) that is wrong.
    static LevelTable Load(const std::filesystem::path& file);
    static LevelTable Parse(std::istream& in, const std::string& fileName);
    // "data/levels.csv" in the directory of the running binary (found through
    // /proc/self/exe, so the working directory does not matter).
    static std::filesystem::path InstalledPath();

    const std::vector<LevelTableRow>& rows() const { return rows_; }
    // Level numbers count from 1.
    const LevelTableRow& level(int number) const { return rows_.at(static_cast<std::size_t>(number - 1)); }

private:
    std::vector<LevelTableRow> rows_;
};
