/*
 * Follows the document's version number to keep the panels current, and carries the board out to
 * the level scene and back. When the version changes, tick waits for the board to settle, then
 * look validates it and asks the runner for a prediction, which a later tick takes. A trip starts
 * in leave, which writes the board to a file of its own, and ends in onFrame, which runs as a
 * frame hook outside the editor scene too.
 */
#include "tools/editor/EditorSession.h"

#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "rules/SceneNames.h"
#include "scenes/PuzzleScenes.h"
#include "tools/AutoPlayer.h"
#include "tools/editor/EditorPalette.h"
#include "tools/editor/EditorScene.h"

namespace {
// The board a trip plays, written in the data folder so the file being edited stays as saved.
constexpr const char* TripFile = "editor-play.txt";
}  // namespace

EditorSession::EditorSession(EditorDocument document, std::filesystem::path dataDir,
                             std::optional<BoardPrediction::Plan> prediction)
    : document_(std::move(document)), dataDir_(std::move(dataDir)) {
    if (prediction) runner_ = std::make_unique<BoardPrediction::Runner>(std::move(*prediction));
}

// Defined here, where AutoPlayer is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
EditorSession::~EditorSession() = default;

void EditorSession::attach(Engine& engine) {
    // Both callbacks capture a plain this, so the session must neither move nor die while the
    // engine can still call them.
    engine.addScene(std::string(SceneName), [this](Engine& e) { BuildEditorScene(e, *this); });
    EngineDriver::addFrameHook(engine, [this](Engine& e) { onFrame(e); });
}

bool EditorSession::paintAt(int x, int y, bool erase) {
    return document_.paint(x, y, EditorPalette::Entries[erase ? EditorPalette::Eraser : chosen_].cell);
}

void EditorSession::tick(long frame) {
    // Each new version restarts the wait: with changes at frames 100 and 110, look runs at frame
    // 130, not at 120.
    if (document_.version() != seenVersion_) {
        seenVersion_ = document_.version();
        changedFrame_ = frame;
    }
    if (seenVersion_ != lookedVersion_ && frame - changedFrame_ >= SettleFrames) look();
    if (frame - lastDiskCheck_ >= DiskCheckFrames) {
        lastDiskCheck_ = frame;
        const std::string file = document_.file().string();
        switch (document_.checkDisk()) {
            case EditorDocument::DiskChange::None: break;
            case EditorDocument::DiskChange::Reloaded:
                conflict_ = false;
                status_ = "reloaded: " + file + " was changed on disk";
                break;
            case EditorDocument::DiskChange::Conflict:
                conflict_ = true;
                status_ = file + " was changed on disk; your unsaved board is kept. Ctrl+S writes yours over it, "
                                 "Ctrl+R loads it (Ctrl+Z brings yours back)";
                break;
            case EditorDocument::DiskChange::Unreadable:
                status_ = "changed on disk but not readable, your board is kept: " + document_.diskProblem();
                break;
        }
    }
    // An outcome for any version but the last one looked at is dropped, so a slow run cannot put
    // back a prediction after look has found errors in a newer board.
    if (runner_)
        if (std::optional<BoardPrediction::Outcome> done = runner_->take(); done && done->version == lookedVersion_) {
            predictionNote_ = done->error.empty() ? "" : "prediction failed: " + done->error;
            outcome_ = std::move(done);
        }
}

void EditorSession::look() {
    lookedVersion_ = seenVersion_;
    const BoardLayout& layout = document_.layout();
    findings_ = ValidateLayout(layout);
    marked_.clear();
    for (const LayoutFinding& finding : findings_)
        for (int y = 0; y < layout.rows(); ++y)
            for (int x = 0; x < BoardLayout::Columns; ++x) {
                // Findings name a place by line and column, so the cell is found by comparing
                // places; a finding that matches no cell marks nothing, and two on one cell mark
                // it once.
                const BoardLayout::Place& place = layout.places[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (place.line == finding.place.line && place.column == finding.place.column) marked_.insert({x, y});
            }
    if (HasErrors(findings_)) {
        // Only a board with errors drops the old outcome at once; otherwise it stays up until the
        // new one arrives.
        outcome_.reset();
        predictionNote_ = "no prediction while the board has errors";
    } else if (!runner_) {
        predictionNote_ = "prediction off";
    } else {
        runner_->request(document_.text(), lookedVersion_);
        predictionNote_ = "foreseeing the board as it stands...";
    }
}

void EditorSession::save() {
    const std::string problem = document_.save();
    // A failed save leaves the conflict standing, since neither board has won yet.
    if (problem.empty()) conflict_ = false;
    status_ = problem.empty() ? "saved " + document_.file().string() : problem;
}

void EditorSession::reload() {
    const std::string problem = document_.reload();
    if (problem.empty()) conflict_ = false;
    status_ = problem.empty() ? "loaded " + document_.file().string() + " (Ctrl+Z brings the board before back)"
                              : problem;
}

void EditorSession::undo() {
    if (!document_.undo()) status_ = "nothing to undo";
}

void EditorSession::redo() {
    if (!document_.redo()) status_ = "nothing to redo";
}

void EditorSession::play(Engine& engine) { leave(engine, Trip::Play); }

void EditorSession::watch(Engine& engine) { leave(engine, Trip::Watch); }

void EditorSession::leave(Engine& engine, Trip trip) {
    // Validated afresh, because findings_ can lag behind the board by the settling wait.
    if (HasErrors(ValidateLayout(document_.layout()))) {
        status_ = "the board has errors: fix them to play it";
        return;
    }
    const std::filesystem::path file = dataDir_ / TripFile;
    // The stream is a temporary, so the file is closed by the end of this condition, before the
    // level is chosen and loaded.
    if (!(std::ofstream(file) << document_.text())) {
        status_ = "cannot write " + file.string();
        return;
    }
    ChooseMyLevel(file);
    trip_ = trip;
    // A new player for each watch, so the result of an earlier one cannot end this trip.
    if (trip == Trip::Watch) watcher_ = std::make_unique<AutoPlayer>(AutoPlayer::Mode::OneLevel);
    status_.clear();
    engine.loadScene(GameSceneNames::MyLevel);
}

void EditorSession::onFrame(Engine& engine) {
    // While the load is pending the active scene may still be the editor, which the next line
    // would take for the end of the trip.
    if (trip_ == Trip::None || engine.sceneLoadPending()) return;
    bool back = engine.activeSceneName() != GameSceneNames::MyLevel;
    if (trip_ == Trip::Watch && !back) {
        watcher_->play(engine);
        // The pause screen stops time and its resume starts it at 1; a watch runs at its own pace.
        if (engine.time().timeScale() == 1.0f) engine.time().setTimeScale(WatchSpeed);
        if (watcher_->finished()) {
            const AutoPlayer::LevelResult& result = watcher_->results().front();
            status_ = std::string("the built-in player ") + (result.won ? "won" : "lost") + " in " +
                      std::to_string(watcher_->shotsFired()) + " shots";
            back = true;
        }
    }
    if (!back) return;
    // WatchSpeed or a pause must not carry over into the editor. Clearing trip_ makes later frames
    // return early, so the editor is loaded once per trip.
    engine.time().setTimeScale(1.0f);
    trip_ = Trip::None;
    engine.loadScene(SceneName);
}
