/*
 * Drives the layout editor through whole sessions of keys, drags and clicks, then checks the
 * board, the findings and the file on disk. The fixture attaches a session to a headless engine;
 * each input is stored, handed over by a frame hook and then dropped, so it counts for one frame.
 * Findings and disk changes are looked at only after a set number of frames, so tests run on
 * before checking them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "support/FreshGameState.h"
#include "support/GameDevices.h"
#include "tools/editor/EditorScene.h"
#include "tools/editor/EditorSession.h"

namespace {
constexpr double Frame = 1.0 / 60.0;
using Kind = BoardLayout::Cell::Kind;

// A file that cannot be opened reads as empty text, so a missing save shows up as a failed
// comparison.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes `text` as someone else's editor would, with a modification time of its own.
void WriteElsewhere(const std::filesystem::path& file, const std::string& text, int secondsLater) {
    // The temporary stream closes at the end of this statement; if it were still open, its later
    // flush could replace the time set below.
    std::ofstream(file) << text;
    // A time ahead of the clock sets this write apart from the editor's own save, even when both
    // happen in the same moment.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(secondsLater));
}

// The editor on a headless engine, fed one frame at a time as a person at the keys would.
struct Editor {
    FreshGameState fresh;
    // The process number keeps test programs running side by side out of each other's folder;
    // tests within one program reuse it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("hexpop-editor-" + std::to_string(::getpid()));
    std::filesystem::path file = folder / "levels" / "new.txt";
    // Declared before the engine it is attached to, so it is destroyed after it.
    EditorSession session;
    Engine engine{EngineOptions::Headless(1), HeadlessGameDevices()};
    std::function<void(InputFeed&)> pending;

    // prepared() runs while the session is being built and reads folder and file, so both must
    // stay declared above the session.
    Editor() : session(EditorDocument::Open(prepared()), folder, std::nullopt) {
        session.attach(engine);
        EngineDriver::addFrameHook(engine, [this](Engine& e) {
            if (pending) pending(EngineDriver::input(e));
            pending = nullptr;
        });
        engine.loadSceneNow(EditorSession::SceneName);
        frame();
    }
    ~Editor() { std::filesystem::remove_all(folder); }
    // Clears what an earlier test left and makes only the outer folder, so neither the levels
    // folder nor the file exists when the document is opened.
    std::filesystem::path prepared() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return file;
    }
    void frame(std::function<void(InputFeed&)> input = nullptr) {
        pending = std::move(input);
        EngineDriver::runFrame(engine, Frame);
    }
    void frames(long count) {
        for (long i = 0; i < count; ++i) frame();
    }
    void key(Key k) {
        frame([k](InputFeed& in) { in.keyDown(k); });
        frame([k](InputFeed& in) { in.keyUp(k); });
    }
    void ctrl(Key k) {
        frame([](InputFeed& in) { in.keyDown(Key::LeftCtrl); });
        key(k);
        frame([](InputFeed& in) { in.keyUp(Key::LeftCtrl); });
    }
    // A press on the first cell, dragged over the others, let go on the last.
    void drag(std::vector<std::pair<int, int>> cells) {
        // Needs at least one cell. Three cells take four frames: a press, two moves and a release.
        // A single cell is pressed and let go in place.
        frame([at = EditorCellCentre(cells[0].first, cells[0].second)](InputFeed& in) { in.pointerDown(at); });
        for (std::size_t i = 1; i < cells.size(); ++i)
            frame([at = EditorCellCentre(cells[i].first, cells[i].second)](InputFeed& in) { in.pointerMove(at); });
        frame([at = EditorCellCentre(cells.back().first, cells.back().second)](InputFeed& in) { in.pointerUp(at); });
    }
    void rightClick(int x, int y) {
        frame([at = EditorCellCentre(x, y)](InputFeed& in) {
            in.pointerMove(at);
            in.keyDown(Key::MouseRight);
        });
        frame([](InputFeed& in) { in.keyUp(Key::MouseRight); });
    }
    BoardLayout::Cell cell(int x, int y) const { return session.document().cell(x, y); }
};

// Colour 2 is the one that Key::Num2 paints with and that a layout writes as 2.
const BoardLayout::Cell Blue{Kind::Colour, 2};
const BoardLayout::Cell Panda{Kind::Panda, 0};
const BoardLayout::Cell Empty{};

TEST(Editor, AScriptedSessionPaintsUndoesRedoesAndSavesTheExpectedText) {
    Editor editor;
    editor.key(Key::Num2);
    editor.drag({{0, 0}, {1, 0}, {2, 0}});
    editor.key(Key::P);
    editor.drag({{1, 1}});
    editor.key(Key::Period);
    editor.drag({{2, 0}});
    editor.rightClick(1, 0);
    EXPECT_EQ(editor.cell(1, 0), Empty);
    editor.ctrl(Key::Z);  // the right button's erase
    editor.ctrl(Key::Z);  // the eraser's
    EXPECT_EQ(editor.cell(1, 0), Blue);
    EXPECT_EQ(editor.cell(2, 0), Blue);
    editor.ctrl(Key::Y);  // the eraser's again
    EXPECT_EQ(editor.cell(2, 0), Empty);
    editor.ctrl(Key::Z);
    editor.ctrl(Key::Z);  // the panda
    editor.ctrl(Key::Z);  // the whole drag is one step
    EXPECT_EQ(editor.cell(0, 0), Empty);
    EXPECT_EQ(editor.cell(2, 0), Empty);
    // Brings back the drag, the panda and the eraser's step but not the right button's erase, so
    // (1,0) is still blue in the saved text.
    for (int i = 0; i < 3; ++i) editor.ctrl(Key::Y);
    EXPECT_EQ(editor.cell(1, 1), Panda);
    EXPECT_TRUE(editor.session.document().dirty());

    editor.ctrl(Key::S);
    // Even rows have 13 cells; odd rows have 12 and start with a space. Empty rows below the last
    // ball are not written.
    EXPECT_EQ(Read(editor.file),
              "name: new\nbullets: classic\npressure: time\npush: 10\nbackground: 0\nboard:\n"
              "2 2 . . . . . . . . . . .\n . P . . . . . . . . . .\n");
    EXPECT_FALSE(editor.session.document().dirty());
    EXPECT_TRUE(std::filesystem::is_regular_file(editor.file));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(editor.file.parent_path()), {}), 1)
        << "only the layout is left in its folder";
}

TEST(Editor, AChangeSettlesIntoFindingsMarkedOnTheirCellsWithTheSavedTextsLineAndColumn) {
    Editor editor;
    editor.key(Key::Num1);
    editor.drag({{0, 0}});
    editor.key(Key::Num2);
    editor.drag({{6, 2}});  // held by nothing
    editor.frames(EditorSession::SettleFrames + 1);
    ASSERT_EQ(editor.session.findings().size(), 1u);
    const LayoutFinding& finding = editor.session.findings()[0];
    EXPECT_EQ(finding.severity, LayoutFinding::Severity::Error);
    // Row 2 is the board's third line, after the header's six; column 6 is its 13th character.
    EXPECT_EQ(finding.place.line, 9);
    // Each cell takes two characters, so column 6 stands at 6 * 2 + 1 = 13; on an odd row the
    // leading space would make it 14.
    EXPECT_EQ(finding.place.column, 13);
    EXPECT_EQ(editor.session.marked(), (std::set<std::pair<int, int>>{{6, 2}}));
    EXPECT_EQ(editor.session.predictionNote(), "no prediction while the board has errors");
    editor.ctrl(Key::Z);
    editor.frames(EditorSession::SettleFrames + 1);
    EXPECT_FALSE(HasErrors(editor.session.findings()));
    EXPECT_TRUE(editor.session.marked().empty());
}

TEST(Editor, AFileChangedElsewhereIsLoadedAndUnsavedChangesAreKeptFromIt) {
    Editor editor;
    editor.key(Key::Num1);
    editor.drag({{0, 0}});
    editor.ctrl(Key::S);
    const std::string theirs = "name: theirs\nboard:\n3 3 . . . . . . . . . . .\n";
    WriteElsewhere(editor.file, theirs, 2);
    editor.frames(EditorSession::DiskCheckFrames + 1);
    // This cell was empty in the saved board, so a colour here can only have come from the other
    // file.
    EXPECT_EQ(editor.cell(1, 0), (BoardLayout::Cell{Kind::Colour, 3}));
    EXPECT_EQ(editor.session.document().header().name, "theirs");
    EXPECT_FALSE(editor.session.document().dirty());

    // Unsaved here, changed there: the board stays, the file stays theirs, and the editor says so.
    editor.drag({{5, 0}});
    const std::string again = "name: again\nboard:\n4 . . . . . . . . . . . .\n";
    WriteElsewhere(editor.file, again, 4);
    editor.frames(EditorSession::DiskCheckFrames + 1);
    EXPECT_TRUE(editor.session.conflict());
    EXPECT_NE(editor.session.status().find("changed on disk"), std::string::npos);
    // Colour 1 was the last one picked, and it still paints after the reload.
    EXPECT_EQ(editor.cell(5, 0), (BoardLayout::Cell{Kind::Colour, 1}));
    EXPECT_EQ(Read(editor.file), again);
    // Loading theirs on purpose keeps ours one undo away.
    editor.ctrl(Key::R);
    EXPECT_EQ(editor.cell(0, 0), (BoardLayout::Cell{Kind::Colour, 4}));
    EXPECT_FALSE(editor.session.conflict());
    editor.ctrl(Key::Z);
    EXPECT_EQ(editor.cell(5, 0), (BoardLayout::Cell{Kind::Colour, 1}));
}
}  // namespace
