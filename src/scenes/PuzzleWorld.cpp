#include "scenes/PuzzleWorld.h"

#include <algorithm>
#include <set>

PuzzleWorld PuzzleWorld::Load(const std::filesystem::path& folder) {
    PuzzleWorld world;
    for (const auto& file : LayoutFiles(folder)) {
        auto layout = std::make_shared<BoardLayout>(LoadLayout(file.string()));
        for (const LayoutFinding& finding : ValidateLayout(*layout))
            if (finding.severity == LayoutFinding::Severity::Error) throw LayoutError(finding.text(file.string()));
        world.levels.push_back(std::move(layout));
    }
    return world;
}

std::filesystem::path PuzzleWorld::FolderBeside(const std::filesystem::path& levelTable) {
    return levelTable.parent_path() / "layouts";
}

std::vector<std::filesystem::path> PuzzleWorld::LayoutFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

Message PuzzleWorld::Translated(const std::string& text) {
    if (text.empty()) return {};
    // A translated message keeps its catalogue key by pointer, as tr() keeps a literal: the
    // keys live for the run, one a text however often a board is played. Main thread only,
    // as the translations are.
    static std::set<std::string, std::less<>> keys;
    return Message::Translated(keys.insert(text).first->c_str());
}
