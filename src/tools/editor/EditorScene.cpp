/*
 * Builds the editor's screen once and then keeps it in step with the session. BuildEditorScene
 * creates the pictures, texts and buttons and hands references to them to one EditorControl, whose
 * lists redraw() reads by index, so the order of creation matters. Each frame the control turns
 * keys and pointer into calls on the session and its document, lets the session tick, and redraws
 * from their state. The scene keeps no copy of the board. The control and the button callbacks
 * refer to the session without owning it, so it must outlive the scene.
 */
#include "tools/editor/EditorScene.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "board/Ball.h"
#include "board/BallManager.h"
#include "common/ColorSymbols.h"
#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "rules/HexGrid.h"
#include "scenes/Backdrop.h"
#include "scenes/LevelLayout.h"
#include "scenes/SceneWidgets.h"
#include "tools/editor/EditorPalette.h"
#include "tools/editor/EditorSession.h"

namespace {
namespace L = LevelLayout;
using Kind = BoardLayout::Cell::Kind;

// The board stands where the level draws it; the palette and the panels fill the room
// under its fifteenth row, where the gun stands in play.
constexpr float CellWidth = BallManager::CellSizeX * L::BoardScale;
constexpr float RowHeight = BallManager::CellSizeY * L::BoardScale;
// y grows upwards: the board hangs down from BoardOrigin.y, and everything below this line, down
// to 0, belongs to the palette and the panels.
constexpr float BoardBottom = L::BoardOrigin.y - RowHeight * BoardLayout::MaxRows;
constexpr float PaletteY = BoardBottom - 18.0f;
// Swatches 27 wide at a spacing of 30 leave a gap of 3; the fifteen entries take 450 across.
constexpr float SwatchSpacing = 30.0f;
constexpr float SwatchSize = 27.0f;
constexpr float PanelTop = PaletteY - 18.0f;
constexpr float FieldRowHeight = 19.0f;
constexpr float FieldsX = 6.0f;
constexpr float LeftColumnWidth = 222.0f;
constexpr float RightColumnX = 230.0f;
constexpr float RightColumnWidth = 214.0f;
constexpr int SmallFont = 14;
constexpr int FindingLines = 3;
constexpr Color Ink{0.95f, 0.95f, 1.0f, 1.0f};
constexpr Color ErrorInk{1.0f, 0.55f, 0.5f, 1.0f};
constexpr Color PanelShade{0.05f, 0.05f, 0.12f, 0.88f};
constexpr Color EmptyCell{1.0f, 1.0f, 1.0f, 0.13f};
constexpr Color MarkTint{1.0f, 0.15f, 0.1f, 1.0f};

// The cell under a screen point, if any.
std::optional<std::pair<int, int>> CellAt(Vec3 point) {
    // The lower edge is left out because a point exactly on it would come out as row MaxRows, one
    // past the last.
    if (point.y > L::BoardOrigin.y || point.y <= BoardBottom) return std::nullopt;
    const int y = static_cast<int>((L::BoardOrigin.y - point.y) / RowHeight);
    // Odd rows stand half a cell to the right, so the row must be known before the column can be
    // worked out.
    const float shift = HexGrid::OddRow(y) ? CellWidth / 2.0f : 0.0f;
    const float across = (point.x - shift) / CellWidth;
    // Tested before the cast, which cuts towards zero: -0.4 would otherwise become column 0, and a
    // point left of an odd row would hit its first cell.
    if (across < 0.0f) return std::nullopt;
    const int x = static_cast<int>(across);
    if (!HexGrid(BoardLayout::Columns, BoardLayout::MaxRows).valid(x, y)) return std::nullopt;
    return std::pair{x, y};
}

// Takes a fraction and rounds to the nearest whole percent: 0.375 gives "38%".
std::string Percent(double share) { return std::to_string(static_cast<int>(std::lround(100.0 * share))) + "%"; }

// How a cell is drawn: the ball picture in its colour, a panda, or a plain ball carrying
// its letter ("?" and the variables, whose colour is drawn at level start).
void Dress(Image& image, Text& label, const BoardLayout::Cell& cell, bool symbols) {
    // The same image and label are dressed again whenever the board changes, so what the last kind
    // of cell left on them is cleared first.
    image.overlay = {};
    label.text.clear();
    image.picture = ArtBook::picture(cell.kind == Kind::Panda ? ArtNames::Panda : ArtNames::Ball);
    switch (cell.kind) {
        case Kind::Empty: image.color = EmptyCell; break;
        case Kind::Panda: image.color = Color::White(); break;
        case Kind::Colour: {
            const auto colour = static_cast<Common::BallColors>(cell.value);
            // With symbols on, a colour that has a look takes that look's tint; in the other cases
            // the ball's usual drawn colour is used.
            const ColorSymbols::Look* look = symbols ? ColorSymbols::LookOf(colour) : nullptr;
            image.color = look ? look->tint : Ball::DrawnColour(colour);
            ColorSymbols::Dress(image, colour, symbols);
            break;
        }
        case Kind::Random:
        case Kind::Variable:
            image.color = Color{0.85f, 0.85f, 0.9f, 1.0f};
            // Variables count from 0, so value 2 reads "c", the same letter the palette gives it.
            label.text = cell.kind == Kind::Random ? "?" : std::string(1, static_cast<char>('a' + cell.value));
            break;
    }
}

// One header field on the panel: what it reads, and a step down or up of its value.
struct HeaderField {
    const char* label;
    std::function<std::string(const BoardLayout&)> show;
    std::function<void(BoardLayout&, int)> step;  // null: shown only
};

// A free text cut to what the panel's line holds at a readable size.
std::string Shortened(const std::string& text) {
    // The dots count towards the limit: a text of 31 characters keeps its first 27 and ends at 30
    // with the dots.
    constexpr std::size_t Shown = 30;
    return text.size() <= Shown ? text : text.substr(0, Shown - 3) + "...";
}

int Clamp(int value, int lo, int hi) { return value < lo ? lo : value > hi ? hi : value; }

// Built once and then shared. BuildEditorScene makes one text per entry and redraw() fills them by
// the same index, so the order here is the order on the panel. An entry with a null step gets no
// buttons.
const std::vector<HeaderField>& HeaderFields() {
    static const std::vector<HeaderField> fields = {
        {"name", [](const BoardLayout& l) { return l.name; }, nullptr},
        {"teaches", [](const BoardLayout& l) { return Shortened(l.teaches); }, nullptr},
        {"bullets", [](const BoardLayout& l) { return std::string(l.bullets == BoardLayout::Bullets::Board ? "board" : "classic"); },
         [](BoardLayout& l, int) {
             // There are two values, so both buttons switch to the other one and the direction is
             // ignored.
             l.bullets = l.bullets == BoardLayout::Bullets::Board ? BoardLayout::Bullets::Classic : BoardLayout::Bullets::Board;
         }},
        {"pressure",
         [](const BoardLayout& l) { return l.shotsPerPush > 0 ? "shots " + std::to_string(l.shotsPerPush) : std::string("time"); },
         [](BoardLayout& l, int by) { l.shotsPerPush = Clamp(l.shotsPerPush + by, 0, 99); }},
        {"push", [](const BoardLayout& l) { return std::to_string(l.pushSeconds) + " s"; },
         [](BoardLayout& l, int by) { l.pushSeconds = Clamp(l.pushSeconds + by, 1, 15); }},
        {"colours", [](const BoardLayout& l) { return l.colours > 0 ? std::to_string(l.colours) : "as drawn (" + std::to_string(l.colourCount()) + ")"; },
         [](BoardLayout& l, int by) {
             // 0 (as many as the board uses) sits below 2.
             const int next = l.colours + by;
             // 1 is skipped in both directions: up from 0 gives 1 and lands on 2, down from 2
             // gives 1 and lands on 0. Beyond that the value stops at 0 and MaxColour.
             l.colours = next == 1 ? (by < 0 ? 0 : 2) : Clamp(next, 0, BoardLayout::MaxColour);
         }},
        {"background", [](const BoardLayout& l) { return std::to_string(l.backgroundSet); },
         [](BoardLayout& l, int by) { l.backgroundSet = Clamp(l.backgroundSet + by, 0, ArtNames::BackgroundSets - 1); }},
        {"stars", [](const BoardLayout& l) {
             // A first count of 0 stands for no star shots set, so the other two are not looked
             // at.
             return l.starShots[0] > 0 ? std::to_string(l.starShots[0]) + " / " + std::to_string(l.starShots[1]) + " / " +
                                             std::to_string(l.starShots[2]) + " shots"
                                       : std::string("none");
         }, nullptr},
    };
    return fields;
}

// Reads the pointer and the keys into the session's edits, and redraws what changed.
class EditorControl : public Behaviour {
public:
    // Not owned. While it is null, onFrame() does nothing.
    EditorSession* session = nullptr;
    std::vector<Ref<Image>> cells;  // by y * Columns + x
    std::vector<Ref<Text>> cellLabels;
    std::vector<Ref<GameObject>> marks;
    std::vector<Ref<GameObject>> swatchRings;
    std::vector<Ref<Text>> fieldValues;
    std::vector<Ref<Text>> predictionLines;
    std::vector<Ref<Text>> findingLines;
    Ref<Text> status;
    Ref<Text> title;

    void onFrame() override;

private:
    void keys();
    void pointer();
    void redraw();
    // Whether the pointer was painting in the last frame; pointer() compares it with the present
    // one to find where a stroke starts and ends.
    bool stroke_ = false;
    // A version no freshly opened document has (those start at 0), so the first redraw() dresses
    // the whole board.
    unsigned drawnVersion_ = ~0u;
};

bool Ctrl(const Input& input) { return input.keyHeld(Key::LeftCtrl) || input.keyHeld(Key::RightCtrl); }
bool Shift(const Input& input) { return input.keyHeld(Key::LeftShift) || input.keyHeld(Key::RightShift); }

void EditorControl::keys() {
    const Input& input = engine().input();
    EditorSession& s = *session;
    // Returns even when no shortcut matched, so that Ctrl held with a palette key, such as Ctrl+A,
    // does not pick a swatch as well.
    if (Ctrl(input)) {
        if (input.keyWentDown(Key::Z)) Shift(input) ? s.redo() : s.undo();
        if (input.keyWentDown(Key::Y)) s.redo();
        if (input.keyWentDown(Key::S)) s.save();
        if (input.keyWentDown(Key::R)) s.reload();
        return;
    }
    for (std::size_t i = 0; i < EditorPalette::Entries.size(); ++i)
        if (input.keyWentDown(EditorPalette::Entries[i].key)) s.choose(i);
    if (input.keyWentDown(Key::F5)) s.play(engine());
    if (input.keyWentDown(Key::F6)) s.watch(engine());
}

// Turns a held button into a stroke, so that a drag over five cells is undone as one step. The
// stroke is opened before the first cell is painted; otherwise that cell would take a step of its
// own.
void EditorControl::pointer() {
    const Input& input = engine().input();
    EditorSession& s = *session;
    const bool erase = input.keyHeld(Key::MouseRight);
    // A press that began on a button, such as a swatch, does not paint even when it is dragged
    // over the board. The right button erases whatever the left one is doing.
    const bool painting = (input.pointerHeld() && !engine().pointerPressOnButton()) || erase;
    if (painting && !stroke_) s.document().beginStroke();
    if (!painting && stroke_) s.document().endStroke();
    stroke_ = painting;
    if (painting)
        if (const auto cell = CellAt(erase ? input.hoverPosition() : input.pointerPosition()))
            s.paintAt(cell->first, cell->second, erase);
}

void EditorControl::redraw() {
    EditorSession& s = *session;
    const bool symbols = ColorSymbols::Enabled(engine().settings());
    // Dressing every cell is done only when the document's version has moved, which covers
    // painting, header edits, undo, redo and reload. What follows this block runs each frame,
    // because it depends on session state that the version does not count.
    if (drawnVersion_ != s.document().version()) {
        drawnVersion_ = s.document().version();
        for (int y = 0; y < BoardLayout::MaxRows; ++y)
            for (int x = 0; x < BoardLayout::Columns; ++x) {
                // Row by row, the order in which BuildEditorScene filled the lists.
                const auto i = static_cast<std::size_t>(y * BoardLayout::Columns + x);
                if (Image* image = cells[i].get())
                    if (Text* label = cellLabels[i].get()) Dress(*image, *label, s.document().cell(x, y), symbols);
            }
        const auto& fields = HeaderFields();
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (Text* t = fieldValues[i].get()) t->text = std::string(fields[i].label) + ": " + fields[i].show(s.document().header());
    }
    // Marks and rings are switched only when their state differs, so a frame without a change
    // leaves the objects alone.
    for (int y = 0; y < BoardLayout::MaxRows; ++y)
        for (int x = 0; x < BoardLayout::Columns; ++x)
            if (GameObject* mark = marks[static_cast<std::size_t>(y * BoardLayout::Columns + x)].get())
                if (const bool on = s.marked().count({x, y}) > 0; on != mark->activeSelf()) mark->setActive(on);
    for (std::size_t i = 0; i < swatchRings.size(); ++i)
        if (GameObject* ring = swatchRings[i].get())
            if (const bool on = i == s.chosen(); on != ring->activeSelf()) ring->setActive(on);

    // Findings first (errors stop play), then the prediction.
    for (std::size_t i = 0; i < findingLines.size(); ++i)
        if (Text* t = findingLines[i].get()) {
            const auto& found = s.findings();
            t->text = i < found.size() ? found[i].text(s.document().file().filename().string()) : "";
            // When there are more findings than lines, the last line gives up its own finding for
            // a count that includes it: with 5 findings on 3 lines, two are shown and the third
            // line reads "... and 3 more".
            if (i + 1 == findingLines.size() && found.size() > findingLines.size())
                t->text = "... and " + std::to_string(found.size() - i) + " more";
            // The last line keeps the colour of the finding in its place, even when it shows the
            // count instead.
            t->color = i < found.size() && found[i].severity == LayoutFinding::Severity::Error ? ErrorInk : Ink;
        }
    // Gathered first and then dealt out to the text lines. An outcome with an error adds nothing
    // here, so only the session's note can appear.
    std::vector<std::string> lines;
    if (const auto& outcome = s.prediction(); outcome && outcome->error.empty()) {
        // 30 wins in 40 runs read "75%", followed by the interval. A player without runs shows 0%
        // instead of dividing by zero, and one without a median shows "-".
        for (const auto& p : outcome->players)
            lines.push_back(p.player + ": wins " + Percent(p.runs ? double(p.wins) / p.runs : 0.0) + " (" + Percent(p.low) +
                            "-" + Percent(p.high) + "), " +
                            (p.medianShots ? std::to_string(static_cast<int>(std::lround(*p.medianShots))) + " shots" : "-"));
        lines.push_back(outcome->starShots[0] > 0
                            ? "stars at " + std::to_string(outcome->starShots[0]) + " / " + std::to_string(outcome->starShots[1]) +
                                  " / " + std::to_string(outcome->starShots[2]) + " shots (" + outcome->starPlayer + ")"
                            : "no win: no stars to set");
    }
    if (!s.predictionNote().empty()) lines.push_back(s.predictionNote());
    // Lines left over are blanked, so nothing of a longer, older prediction stays on the screen;
    // entries beyond the last text line are not shown.
    for (std::size_t i = 0; i < predictionLines.size(); ++i)
        if (Text* t = predictionLines[i].get()) t->text = i < lines.size() ? lines[i] : "";
    if (Text* t = status.get()) {
        // A message from the session takes the place of the standing line about saved or unsaved
        // changes.
        t->text = !s.status().empty() ? s.status()
                  : s.document().dirty() ? "unsaved changes (Ctrl+S saves); name and teaches are edited in the file"
                                         : "saved; name and teaches are edited in the file";
        t->color = s.conflict() ? ErrorInk : Ink;
    }
    if (Text* t = title.get())
        t->text = s.document().file().filename().string() + (s.document().dirty() ? " *" : "");
}

// The order lets a key or a press show in the same frame: a swatch chosen by key is already in
// force when the pointer paints, and redraw() comes last, after the session's tick.
void EditorControl::onFrame() {
    if (!session) return;
    keys();
    pointer();
    session->tick(engine().time().frameCount());
    redraw();
}

// `x` is the left edge of the line, while the text is placed by its centre, hence the half width:
// a line at 6 that is 166 wide is centred at 89.
GameObject& AddLine(Engine& engine, GameObject& parent, std::string name, float x, float y, float width) {
    GameObject& line = SceneWidgets::AddText(engine, parent, std::move(name), {x + width / 2.0f, y, 0}, "", SmallFont,
                                             {width, FieldRowHeight});
    Text& text = *line.getComponent<Text>();
    text.align = Text::Align::Left;
    text.color = Ink;
    return line;
}
}  // namespace

// The way back from CellAt: the centre given here falls in the same cell there. Cell 0 of row 1 is
// centred one full CellWidth from the left, half for the row's shift and half for the cell itself.
Vec3 EditorCellCentre(int x, int y) {
    const float shift = HexGrid::OddRow(y) ? CellWidth / 2.0f : 0.0f;
    return {CellWidth * static_cast<float>(x) + shift + CellWidth / 2.0f,
            L::BoardOrigin.y - RowHeight * static_cast<float>(y) - RowHeight / 2.0f, 0.0f};
}

// Everything is created here once; later frames only change texts, colours and what is active.
// Callbacks hold `session` by reference, and the lists of the control are filled in the order
// redraw() expects.
void BuildEditorScene(Engine& engine, EditorSession& session) {
    const BoardLayout& header = session.document().header();
    AddLevelBackdrop(engine, header.backgroundSet);
    GameObject& canvas = SceneWidgets::AddCanvas(engine, "EditorCanvas");
    EditorControl& control = canvas.addComponent<EditorControl>();
    control.session = &session;
    const Picture white = ArtBook::picture(ArtNames::White);

    // The level's frame: the ceiling over the top row and the line the board must not reach.
    SceneWidgets::AddPicture(engine, &canvas, "Ceiling", {L::ScreenWidth / 2.0f, (L::ScreenHeight + L::BoardOrigin.y) / 2.0f, 0},
                             white, {L::ScreenWidth, L::ScreenHeight - L::BoardOrigin.y}, Color{0.22f, 0.2f, 0.3f, 1.0f});
    // Each position of the full rectangle gets a ball, a label and a mark, including those the hex
    // grid does not have. Skipping one would shift every later index away from y * Columns + x.
    for (int y = 0; y < BoardLayout::MaxRows; ++y)
        for (int x = 0; x < BoardLayout::Columns; ++x) {
            const std::string id = std::to_string(x) + "_" + std::to_string(y);
            GameObject& ball = SceneWidgets::AddPicture(engine, &canvas, "Cell_" + id, EditorCellCentre(x, y),
                                                        ArtBook::picture(ArtNames::Ball), {CellWidth, CellWidth});
            GameObject& label = SceneWidgets::AddText(engine, ball, "Label", {}, "", 18, {CellWidth, CellWidth});
            label.getComponent<Text>()->color = Color{0.15f, 0.15f, 0.25f, 1};
            GameObject& mark = SceneWidgets::AddPicture(engine, &canvas, "Mark_" + id, EditorCellCentre(x, y),
                                                        ArtBook::picture(ArtNames::FocusFrame), {CellWidth + 4, CellWidth + 4}, MarkTint);
            // Hidden until redraw() finds the cell among the session's marked ones.
            mark.setActive(false);
            const bool valid = HexGrid(BoardLayout::Columns, BoardLayout::MaxRows).valid(x, y);
            // A position outside the hex grid is only hidden; CellAt refuses it as well, so it
            // cannot be painted.
            if (!valid) ball.setActive(false);
            control.cells.push_back(ball.getRef<Image>());
            control.cellLabels.push_back(label.getRef<Text>());
            control.marks.push_back(mark.ref());
        }

    // Centred at half of BoardBottom and just as high, so the shade reaches from the foot of the
    // screen to the board's lower edge.
    SceneWidgets::AddPicture(engine, &canvas, "PanelShade", {L::ScreenWidth / 2.0f, (BoardBottom) / 2.0f, 0}, white,
                             {L::ScreenWidth, BoardBottom}, PanelShade);
    // The palette: a swatch per entry, the chosen one ringed; a press chooses it.
    for (std::size_t i = 0; i < EditorPalette::Entries.size(); ++i) {
        const auto& entry = EditorPalette::Entries[i];
        // The first swatch is centred at 15, the next at 45, and the fifteenth at 435.
        const Vec3 at{SwatchSpacing / 2.0f + SwatchSpacing * static_cast<float>(i), PaletteY, 0};
        // The callback keeps its own copy of `i`, since the loop's variable is gone by the time
        // the swatch is pressed.
        GameObject& swatch = SceneWidgets::AddButton(engine, canvas, std::string("Swatch_") + entry.symbol, at,
                                                     {SwatchSize, SwatchSize}, ArtBook::picture(ArtNames::Ball), "",
                                                     [&session, i] { session.choose(i); });
        GameObject& label = SceneWidgets::AddText(engine, swatch, "Label", {}, "", 16, {SwatchSize, SwatchSize});
        Dress(*swatch.getComponent<Image>(), *label.getComponent<Text>(), entry.cell, false);
        // Comes after Dress, which clears the label and gives an empty cell no letter; without the
        // dot the eraser would be a bare faint ball.
        if (entry.cell.kind == Kind::Empty) label.getComponent<Text>()->text = ".";
        else if (entry.cell.kind != Kind::Colour) label.getComponent<Text>()->color = Color{0.15f, 0.15f, 0.25f, 1};
        GameObject& ring = SceneWidgets::AddPicture(engine, &canvas, std::string("Chosen_") + entry.symbol, at,
                                                    ArtBook::picture(ArtNames::FocusFrame), {SwatchSize + 6, SwatchSize + 6},
                                                    Color{1.0f, 0.85f, 0.1f, 1.0f});
        // One ring per entry in palette order, so redraw() can compare the index with
        // session.chosen() and leave one ring showing.
        control.swatchRings.push_back(ring.ref());
    }

    // The header's fields, each with a step down and up where it has them.
    const auto& fields = HeaderFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The half row puts the text in the middle of its row: 9.5 below PanelTop for the first
        // field, 28.5 for the second.
        const float y = PanelTop - FieldRowHeight * (static_cast<float>(i) + 0.5f);
        // A field with buttons gives up 56 of its width to them; they are centred at 184 and 212,
        // each 26 wide.
        const float width = fields[i].step ? LeftColumnWidth - 56.0f : LeftColumnWidth;
        control.fieldValues.push_back(
            AddLine(engine, canvas, std::string("Field_") + fields[i].label, FieldsX, y, width).getRef<Text>());
        if (!fields[i].step) continue;
        for (const int by : {-1, 1}) {
            const float x = FieldsX + LeftColumnWidth - (by < 0 ? 44.0f : 16.0f);
            SceneWidgets::AddButton(engine, canvas, std::string("Field_") + fields[i].label + (by < 0 ? "_Down" : "_Up"),
                                    {x, y, 0}, {26, FieldRowHeight - 2}, ArtBook::picture(ArtNames::Button),
                                    by < 0 ? "-" : "+",
                                    [&session, step = fields[i].step, by] {
                                        // Goes through editHeader, so each press is one undo step,
                                        // and a press at the limit of a value is none. The step
                                        // function and the direction are copied into the callback.
                                        session.document().editHeader([&](BoardLayout& l) { step(l, by); });
                                    }, 16);
        }
    }

    // The prediction, beside the fields.
    GameObject& title = AddLine(engine, canvas, "Title", RightColumnX, PanelTop - FieldRowHeight * 0.5f, RightColumnWidth);
    control.title = title.getRef<Text>();
    AddLine(engine, canvas, "PredictionTitle", RightColumnX, PanelTop - FieldRowHeight * 1.5f, RightColumnWidth)
        .getComponent<Text>()->text = "How it plays (40 seeds each)";
    // This count is the most redraw() can show of players, the star line and the note together.
    for (int i = 0; i < 5; ++i)
        control.predictionLines.push_back(AddLine(engine, canvas, "Prediction_" + std::to_string(i), RightColumnX,
                                                  PanelTop - FieldRowHeight * (2.5f + static_cast<float>(i)), RightColumnWidth)
                                              .getRef<Text>());
    AddLine(engine, canvas, "Keys", RightColumnX, PanelTop - FieldRowHeight * 7.5f, RightColumnWidth).getComponent<Text>()->text =
        "F5 play  F6 watch  Ctrl+S save  Ctrl+Z undo";

    // The findings and the last thing done, across the foot of the screen.
    const float footTop = PanelTop - FieldRowHeight * static_cast<float>(fields.size()) - 4.0f;
    // The foot starts 4 below the last field row, and its lines run across the whole screen, under
    // both columns.
    for (int i = 0; i < FindingLines; ++i)
        control.findingLines.push_back(AddLine(engine, canvas, "Finding_" + std::to_string(i), FieldsX,
                                               footTop - FieldRowHeight * (static_cast<float>(i) + 0.5f), L::ScreenWidth - 12)
                                           .getRef<Text>());
    // 0.7 instead of the usual half row sets the status a little apart from the findings above it.
    control.status = AddLine(engine, canvas, "Status", FieldsX, footTop - FieldRowHeight * (FindingLines + 0.7f),
                             L::ScreenWidth - 12)
                         .getRef<Text>();
}
