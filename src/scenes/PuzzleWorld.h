#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Message.h"
#include "rules/BoardLayout.h"

// The puzzle world: designed boards played one after another beside the 100 classic
// levels, read from the "layouts" folder beside the level table, one "*.txt" each, in
// the order of their file names. A layout that cannot be read or breaks the board's rules
// stops start-up, as a malformed level table does: the LayoutError names file, line and
// column.
struct PuzzleWorld {
    std::vector<std::shared_ptr<const BoardLayout>> levels;

    static PuzzleWorld Load(const std::filesystem::path& folder);
    // The folder beside the level table that `levelTable` names.
    static std::filesystem::path FolderBeside(const std::filesystem::path& levelTable);
    // The layouts of `folder` ("*.txt"), sorted by name; none when it does not exist.
    static std::vector<std::filesystem::path> LayoutFiles(const std::filesystem::path& folder);
    // A shipped board's `name` or `teaches` text as the player's language has it: the
    // catalogues carry these texts (scripts/catalogues.py takes them from the layouts);
    // one with no translation reads as written, and an empty one stays empty. A player's
    // own boards are shown as written, never through this.
    static Message Translated(const std::string& text);
};
