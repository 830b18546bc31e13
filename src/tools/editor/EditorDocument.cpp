/*
 * Holds the board as a full-height canvas, with its undo and redo snapshots, and ties it to a file
 * on disk. An edit calls step() before it touches canvas_ and changed() after, so the snapshot
 * holds the old board and the cached saved form is dropped. layout() rebuilds that form on demand;
 * text(), dirty() and save() work from it, not from the canvas. The stamp in seen_ tells this
 * document's own reads and writes from changes made elsewhere.
 */
#include "tools/editor/EditorDocument.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "rules/HexGrid.h"

namespace {
using Kind = BoardLayout::Cell::Kind;

bool RowHoldsBall(const BoardLayout& layout, int y) {
    for (const BoardLayout::Cell& cell : layout.cells[static_cast<std::size_t>(y)])
        if (cell.ball()) return true;
    return false;
}

// Writes `text` to `file` whole or not at all: a file beside it, flushed to the disk, then
// renamed over it.
std::string WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
    // It stands in the same folder because a rename replaces a file in one go only within one file
    // system; the process id keeps two running editors off each other's temporary file.
    const std::filesystem::path temporary = file.string() + ".saving-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + temporary.string() + ": " + std::strerror(errno);
    std::size_t written = 0;
    // write() may take fewer bytes than it is given, so each round goes on from `written`; a call
    // interrupted by a signal is repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool whole = written == text.size() && ::fsync(fd) == 0;
    // Copied now because close() may overwrite errno.
    const std::string why = whole ? "" : std::strerror(errno);
    ::close(fd);
    if (!whole || std::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string message = "cannot write " + file.string() + ": " + (whole ? std::strerror(errno) : why);
        std::filesystem::remove(temporary, ec);
        return message;
    }
    return "";
}
}  // namespace

EditorDocument EditorDocument::Open(const std::filesystem::path& file) {
    EditorDocument document;
    document.file_ = file;
    if (!std::filesystem::exists(file)) {
        BoardLayout empty;
        empty.name = file.stem().string();
        empty.cells.assign(1, std::vector<BoardLayout::Cell>(BoardLayout::Columns));
        empty.places.assign(1, std::vector<BoardLayout::Place>(BoardLayout::Columns));
        document.canvas_ = CanvasOf(std::move(empty));
        // A new board is unsaved until it is saved, even an empty one.
        document.savedText_.clear();
        return document;
    }
    if (const std::string problem = document.load(); !problem.empty()) throw LayoutError(problem);
    // load() pushed the blank canvas as an undo step; without this, an undo right after opening
    // would replace the board with nothing.
    document.undo_.clear();
    document.version_ = 0;
    return document;
}

BoardLayout EditorDocument::CanvasOf(BoardLayout layout) {
    layout.cells.resize(BoardLayout::MaxRows, std::vector<BoardLayout::Cell>(BoardLayout::Columns));
    layout.places.clear();
    return layout;
}

// The trimmed form is cached until changed() drops it. With the lowest ball in row 4 the loop
// stops at 5 rows; a board with no ball keeps 1.
const BoardLayout& EditorDocument::layout() const {
    if (layout_) return *layout_;
    BoardLayout trimmed = canvas_;
    int rows = BoardLayout::MaxRows;
    while (rows > 1 && !RowHoldsBall(trimmed, rows - 1)) --rows;
    trimmed.cells.resize(static_cast<std::size_t>(rows));
    // Read back from its own text, so every cell knows its line and column in the file.
    std::istringstream in(trimmed.Format());
    layout_ = ParseLayout(in, file_.string());
    return *layout_;
}

void EditorDocument::step() {
    // In a stroke only the first change takes a snapshot; outside one strokeStepped_ stays false,
    // so each change takes its own.
    if (inStroke_ && strokeStepped_) return;
    undo_.push_back(canvas_);
    redo_.clear();
    strokeStepped_ = inStroke_;
}

void EditorDocument::changed() {
    layout_.reset();
    ++version_;
}

bool EditorDocument::paint(int x, int y, Cell cell) {
    // The bounds are tested first, since at() is only asked about cells that exist.
    if (!HexGrid(BoardLayout::Columns, BoardLayout::MaxRows).valid(x, y) || canvas_.at(x, y) == cell) return false;
    step();
    canvas_.cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = cell;
    changed();
    return true;
}

void EditorDocument::beginStroke() {
    inStroke_ = true;
    strokeStepped_ = false;
}

void EditorDocument::endStroke() { inStroke_ = strokeStepped_ = false; }

void EditorDocument::editHeader(const std::function<void(BoardLayout&)>& change) {
    BoardLayout edited = canvas_;
    change(edited);
    // A change that leaves the text alike, such as stepping a value already at its limit, takes no
    // undo step and keeps the redo list.
    if (edited.Format() == canvas_.Format()) return;
    step();
    canvas_ = std::move(edited);
    changed();
}

bool EditorDocument::undo() { return stepBack(undo_, redo_); }

bool EditorDocument::redo() { return stepBack(redo_, undo_); }

// Undo and redo are the same move with the lists swapped. It goes round step(), which would clear
// the redo list.
bool EditorDocument::stepBack(std::vector<BoardLayout>& from, std::vector<BoardLayout>& to) {
    if (from.empty()) return false;
    to.push_back(std::move(canvas_));
    canvas_ = std::move(from.back());
    from.pop_back();
    changed();
    return true;
}

std::optional<EditorDocument::Stamp> EditorDocument::StampOf(const std::filesystem::path& file) {
    std::error_code ec;
    Stamp stamp{std::filesystem::last_write_time(file, ec), 0};
    if (ec) return std::nullopt;
    stamp.size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    return stamp;
}

std::string EditorDocument::load() {
    // Taken before the read, so a write that lands during it still shows as a change at the next
    // checkDisk().
    const std::optional<Stamp> stamp = StampOf(file_);
    BoardLayout read;
    try {
        read = LoadLayout(file_.string());
    } catch (const LayoutError& e) {
        // Recorded for a failed read too, or every later look would try the same unreadable file
        // again.
        seen_ = stamp;
        return e.what();
    }
    seen_ = stamp;
    step();
    canvas_ = CanvasOf(std::move(read));
    changed();
    // Our own formatting of the board, not the file's bytes, so a file laid out differently does
    // not count as unsaved.
    savedText_ = text();
    return "";
}

std::string EditorDocument::save() {
    const std::string saved = text();
    if (std::string problem = WriteWhole(file_, saved); !problem.empty()) return problem;
    savedText_ = saved;
    // Without this the next checkDisk() would take our own save for someone else's change.
    seen_ = StampOf(file_);
    diskProblem_.clear();
    return "";
}

std::string EditorDocument::reload() {
    diskProblem_ = load();
    return diskProblem_;
}

EditorDocument::DiskChange EditorDocument::checkDisk() {
    const std::optional<Stamp> now = StampOf(file_);
    if (!now || now == seen_) return DiskChange::None;
    if (dirty()) {
        // Seen, so the message is given once; a save or a reload settles it.
        seen_ = now;
        return DiskChange::Conflict;
    }
    return reload().empty() ? DiskChange::Reloaded : DiskChange::Unreadable;
}
