#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/BoardLayout.h"

// The board being edited and the file it belongs to. The board is a full canvas of
// BoardLayout::MaxRows rows; what is saved is the layout of its rows down to the last one
// holding a ball (one row at least). Every change is one step of undo, a stroke (a drag
// across cells) one step in all. Only the editor's thread calls it.
class EditorDocument {
public:
    using Cell = BoardLayout::Cell;

    // What a look at the file on disk found.
    enum class DiskChange {
        None,      // as last loaded or saved
        Reloaded,  // changed by someone else and nothing here was unsaved: loaded (one undo step)
        Conflict,  // changed by someone else while this board has unsaved changes: kept as it is
        Unreadable,  // changed, but not a layout: kept as it is (see diskProblem)
    };

    // The file's board; a file that does not exist gives a new empty board named after it.
    // Throws LayoutError for a file that is not a layout.
    static EditorDocument Open(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    // The layout as it would be saved, with the places of its cells in the saved text.
    const BoardLayout& layout() const;
    std::string text() const { return layout().Format(); }
    const Cell& cell(int x, int y) const { return canvas_.at(x, y); }
    // Header fields as a designer sees them (the canvas's rows are not the saved ones).
    const BoardLayout& header() const { return canvas_; }

    // Paints one cell; false (and no step) when it is off the board or already so.
    bool paint(int x, int y, Cell cell);
    // Between these every paint joins one step.
    void beginStroke();
    void endStroke();
    // Changes the header fields as one step; `change` must not touch the cells.
    void editHeader(const std::function<void(BoardLayout&)>& change);
    bool undo();
    bool redo();
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // Unsaved changes: the text differs from the one last loaded or saved.
    bool dirty() const { return text() != savedText_; }
    // Bumped by every change of the board or its header (undo and reload included).
    unsigned version() const { return version_; }

    // Writes the text beside the file and renames it over the file, so the file is always
    // whole: the old board or the new one. Creates the file's folder. An empty result is
    // success, else what went wrong, naming the file.
    std::string save();
    // Compares the file's modification time and size with the last seen ones, and acts as
    // DiskChange says. A file that disappeared counts as no change.
    DiskChange checkDisk();
    // Loads the file whatever this board holds (one undo step, so nothing is lost).
    std::string reload();
    // Why the last look at the disk could not load it.
    const std::string& diskProblem() const { return diskProblem_; }

private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> StampOf(const std::filesystem::path& file);
    static BoardLayout CanvasOf(BoardLayout layout);
    void step();
    void changed();
    // Reads the file into the canvas as one step; empty on success, else the message.
    std::string load();

    std::filesystem::path file_;
    BoardLayout canvas_;
    // Takes the board back to the newest of `from`, keeping the present one on `to`.
    bool stepBack(std::vector<BoardLayout>& from, std::vector<BoardLayout>& to);
    std::vector<BoardLayout> undo_;
    std::vector<BoardLayout> redo_;
    bool inStroke_ = false;
    bool strokeStepped_ = false;
    std::string savedText_;
    std::optional<Stamp> seen_;
    std::string diskProblem_;
    unsigned version_ = 0;
    mutable std::optional<BoardLayout> layout_;  // the saved form, made on demand
};
