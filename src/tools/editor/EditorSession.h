#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/BoardLayout.h"
#include "tools/editor/BoardPrediction.h"
#include "tools/editor/EditorDocument.h"

class AutoPlayer;
class Engine;

// One run of `hexpop --edit FILE`: the board being edited, the palette's choice, what the
// panels show (the board's findings and how it is foreseen to play) and the trips out of
// the editor, to play the board (F5) or to watch the built-in player play it at 4x (F6),
// from which it brings the engine back to "_Editor" with the board as it was. The session
// outlives the engine's frames; the editor scene holds it by a plain pointer.
class EditorSession {
public:
    static constexpr std::string_view SceneName = "_Editor";
    // A change is looked at once the board has stood still this long: a drag is one change.
    static constexpr long SettleFrames = 20;
    // How often the file's modification time is looked at.
    static constexpr long DiskCheckFrames = 30;
    static constexpr float WatchSpeed = 4.0f;

    // No prediction plan: the panel says the prediction is off (tests).
    EditorSession(EditorDocument document, std::filesystem::path dataDir,
                  std::optional<BoardPrediction::Plan> prediction);
    ~EditorSession();

    // Adds the editor's scene and the frame hook that brings the engine back from a trip.
    void attach(Engine& engine);

    EditorDocument& document() { return document_; }
    const EditorDocument& document() const { return document_; }

    std::size_t chosen() const { return chosen_; }
    void choose(std::size_t entry) { chosen_ = entry; }
    // Paints the chosen entry (or erases) at a cell; false off the board or with no change.
    bool paintAt(int x, int y, bool erase);

    // Once a frame in the editor: looks at the disk now and then, and at a board that has
    // settled after a change (its findings, a prediction asked for), and takes a finished
    // prediction.
    void tick(long frame);

    void save();
    // Loads the file over the board (one undo step).
    void reload();
    void undo();
    void redo();
    // Leaves for the level scene with the board as it stands (saved or not).
    void play(Engine& engine);
    void watch(Engine& engine);

    // What the panels show.
    const std::vector<LayoutFinding>& findings() const { return findings_; }
    // The cells a finding names.
    const std::set<std::pair<int, int>>& marked() const { return marked_; }
    const std::optional<BoardPrediction::Outcome>& prediction() const { return outcome_; }
    // "foreseeing ...", "prediction off", "fix the errors ...", or empty with an outcome.
    const std::string& predictionNote() const { return predictionNote_; }
    // The last thing done or found (saved, reloaded, a conflict, a failure); empty for none.
    const std::string& status() const { return status_; }
    // The file on disk changed while this board had unsaved changes, and nothing settled it yet.
    bool conflict() const { return conflict_; }

private:
    enum class Trip { None, Play, Watch };
    void leave(Engine& engine, Trip trip);
    void onFrame(Engine& engine);
    void look();

    EditorDocument document_;
    std::filesystem::path dataDir_;
    std::unique_ptr<BoardPrediction::Runner> runner_;
    std::unique_ptr<AutoPlayer> watcher_;
    std::size_t chosen_ = 0;
    Trip trip_ = Trip::None;
    unsigned seenVersion_ = ~0u;
    unsigned lookedVersion_ = ~0u;
    long changedFrame_ = 0;
    long lastDiskCheck_ = 0;
    std::vector<LayoutFinding> findings_;
    std::set<std::pair<int, int>> marked_;
    std::optional<BoardPrediction::Outcome> outcome_;
    std::string predictionNote_;
    std::string status_;
    bool conflict_ = false;
};
