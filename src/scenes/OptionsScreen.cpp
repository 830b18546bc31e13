/*
 * Builds the options overlay as a tree of widgets under a canvas: a shade, a panel face, and pages
 * that lay their controls out on one shared ladder of rows. An OptionsPanel component on the
 * screen object ties them together: it is handed refs to the pages and to the key labels, and the
 * buttons call it to turn pages, capture a key or close. The panel has to exist before the pages
 * are filled, because their callbacks keep its address. The finished screen is left inactive, so
 * building it shows nothing.
 */
#include "scenes/OptionsScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/base/Screen.h"
#include "platform/engine/Button.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Text.h"
#include "common/ColorSymbols.h"
#include "level/ColorSymbolsSwitch.h"
#include "scenes/AudioSwitches.h"
#include "scenes/FullscreenChoice.h"
#include "scenes/SceneWidgets.h"
#include "level/FirstRunGuide.h"
#include "rules/OptionKeys.h"
#include "menus/GameLanguages.h"
#include "menus/OptionsPanel.h"

namespace W = SceneWidgets;

namespace {
constexpr Vec3 Centre{225.0f, 400.0f, 0.0f};
constexpr Vec2 PanelSize{400.0f, 660.0f};
constexpr float TitleY = 674.0f;
// Rows are counted down from here. The fullest switches page has its reset button on row 8, at 615
// - 8 * 56 = 167, so its lower edge is at 142 and the close button, whose top is at 131, still
// fits below it. One more row would overlap that button.
constexpr float FirstRowY = 615.0f;
constexpr float RowSpacing = 56.0f;
constexpr float CloseY = 104.0f;
constexpr Vec2 SwitchSize{300.0f, 50.0f};
constexpr Vec2 KeySize{92.0f, 46.0f};
constexpr float KeyLabelX = 118.0f;
constexpr float KeyLabelInset = 20.0f;
// Indexed by key slot, so it needs an entry for each of KeyBindings::Slots. With keys 92 wide,
// centres 100 apart leave a gap of 8.
constexpr float KeyColumnX[] = {262.0f, 362.0f};
constexpr Color Shade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color Ink{0.15f, 0.1f, 0.3f, 1.0f};

// Heights grow upwards, so a later row has a smaller y: row 3 is at 615 - 168 = 447.
float rowY(int row) { return FirstRowY - RowSpacing * static_cast<float>(row); }

void addButton(Engine& engine, GameObject& parent, const std::string& name, Vec3 at, Vec2 size, Message label,
               std::function<void()> action) {
    W::AddButton(engine, parent, name, at, size, ArtBook::picture(ArtNames::Button), label, std::move(action), 21);
}

// Each page names itself, clear of the panel's top border.
void addTitle(Engine& engine, GameObject& page, Message title) {
    W::AddText(engine, page, "OptionsTitle", {Centre.x, TitleY, 0}, title, 30, {PanelSize.x, 44.0f})
        .getComponent<Text>()
        ->color = Ink;
}

// Returns the number of rows it filled.
int addSwitches(Engine& engine, GameObject& page, OptionsPanel& panel) {
    // The callbacks below run long after this function has returned, so they hold plain pointers
    // by value. The engine and the panel must outlive the screen's buttons.
    Engine* e = &engine;
    const std::pair<AudioSwitch, const char*> audio[] = {
        {AudioSwitch::Sound, "OptionsSound"}, {AudioSwitch::Music, "OptionsMusic"}, {AudioSwitch::Vibration, "OptionsVibrate"}};
    // Each control takes the next row as it is added, so leaving out the keys button closes the
    // gap instead of leaving an empty row.
    int row = 0;
    for (auto [which, name] : audio) AddAudioSwitch(engine, page, which, {Centre.x, rowY(row++), 0}, SwitchSize, 21, name);
    // The switches keep no state of their own: the first callback reads the settings store and the
    // second asks it again at the moment of the press, so a change made elsewhere is not undone by
    // a stale value.
    W::AddSwitch(
        engine, page, "OptionsSymbols", tr("Colour symbols"), {Centre.x, rowY(row++), 0}, SwitchSize,
        [e] { return ColorSymbols::Enabled(e->settings()); },
        [e] { ColorSymbolsSwitch::SetEnabled(*e, !ColorSymbols::Enabled(e->settings())); });
    W::AddSwitch(
        engine, page, "OptionsFullscreen", tr("Fullscreen"), {Centre.x, rowY(row++), 0}, SwitchSize,
        [e] { return FullscreenChoice::Stored(e->settings()); },
        [e] { FullscreenChoice::Choose(*e, !FullscreenChoice::Stored(e->settings())); });
    OptionsPanel* p = &panel;
    // The keys page is for a keyboard; a touch screen has none until a key is pressed.
    if (!engine.application().touchOnly())
        addButton(engine, page, "OptionsKeys", {Centre.x, rowY(row++), 0}, SwitchSize, tr("Keys"), [p] { p->ShowKeys(); });
    // On: the guide shows (at once in a level, else when the first level opens).
    W::AddSwitch(
        engine, page, "OptionsGuide", tr("First-run guide"), {Centre.x, rowY(row++), 0}, SwitchSize,
        [e] { return e->settings().getInt(OptionKeys::GuideDone, 0) != 1; },
        [e] {
            // The state the press asks for, not the present one: a stored 1 means the guide is
            // off, so the press turns it on.
            bool on = e->settings().getInt(OptionKeys::GuideDone, 0) == 1;
            FirstRunGuide* guide = e->findObjectOfType<FirstRunGuide>();
            if (guide && on) guide->Restart();
            if (guide && !on) guide->Finish();
            // With no guide object in the scene, the stored value is written directly: 0 to have
            // it shown, 1 to have it off. When there is one, the change goes through its own
            // methods instead.
            if (!guide) e->settings().setInt(OptionKeys::GuideDone, on ? 0 : 1);
        });
    // Each press takes the next language, and every text on screen follows at once.
    auto label = std::make_shared<Ref<Text>>();
    // The callback must reach the button's label, which exists only once AddButton has returned.
    // It therefore shares a ref that is still empty here and is filled in right after the call.
    GameObject& language = W::AddButton(engine, page, "OptionsLanguage", {Centre.x, rowY(row++), 0}, SwitchSize,
                                        ArtBook::picture(ArtNames::Button), GameLanguages::Reading(engine.settings()),
                                        [e, label] {
                                            GameLanguages::ChooseNext(e->settings());
                                            if (Text* t = label->get()) t->text = GameLanguages::Reading(e->settings());
                                        },
                                        21);
    *label = language.child(0)->getRef<Text>();
    // The count is also the index of the first free row: 8 with the keys button, 7 without it. The
    // caller puts the reset button there.
    return row;
}

// The question before the progression is wiped: nothing happens without a second press.
void addResetQuestion(Engine& engine, GameObject& page, OptionsPanel& panel, std::function<void()> resetProgress) {
    // Uses the same ladder as the switches: the question is on row 2, at 503, and both buttons are
    // on row 4, at 391. Their centres are 170 apart and each is 150 wide, which leaves 20 between
    // them.
    W::AddText(engine, page, "ResetQuestion", {Centre.x, rowY(2), 0}, tr("Reset all progress?"), 28, {PanelSize.x, 44.0f})
        .getComponent<Text>()
        ->color = Ink;
    OptionsPanel* p = &panel;
    // The press runs the caller's action and nothing else, so turning the page or leaving the
    // scene afterwards is up to that action.
    addButton(engine, page, "ResetButton", {Centre.x - 85.0f, rowY(4), 0}, {150.0f, 64.0f}, tr("Reset"), std::move(resetProgress));
    addButton(engine, page, "ResetCancel", {Centre.x + 85.0f, rowY(4), 0}, {150.0f, 64.0f}, tr("Cancel"),
              [p] { p->ShowSwitches(); });
}

// Lays out one row for each default binding, with its label on the left and one button for each
// key slot, and appends an entry to the panel's keySlots for each button.
void addKeys(Engine& engine, GameObject& page, OptionsPanel& panel) {
    OptionsPanel* p = &panel;
    int row = 0;
    for (const KeyBindings::Row& binding : KeyBindings::Defaults()) {
        float y = rowY(row++);
        Text& label = *W::AddText(engine, page, "Key" + std::string(binding.id) + "Label", {KeyLabelX, y, 0},
                                  tr(binding.label), 21, {150.0f, 46.0f})
                           .getComponent<Text>();
        label.color = Ink;
        label.align = Text::Align::Left;
        for (int slot = 0; slot < KeyBindings::Slots; ++slot) {
            // Taken before the entry is pushed below, so it is the position that entry will get,
            // and the button's press captures for its own slot. With two slots a row and an empty
            // list, the second binding's buttons get 2 and 3. Adding entries in another order
            // would make a press change the wrong key.
            std::size_t index = panel.keySlots.size();
            std::string name = "Key" + std::string(binding.id) + std::to_string(slot);
            // The dash keeps the label from being empty: AddButton makes no text child for an
            // empty label, and the lines below need child 0.
            W::AddButton(engine, page, name, {KeyColumnX[slot], y, 0}, KeySize, ArtBook::picture(ArtNames::Button), "-",
                         [p, index] { p->Capture(index); }, 17);
            // The button just added is the page's last child, so nothing else may be added to the
            // page between these two statements.
            GameObject* button = page.children().back();
            // "press a key" keeps clear of the button's rounded ends.
            button->child(0)->getComponent<Text>()->size = Vec2{KeySize.x - KeyLabelInset, KeySize.y};
            panel.keySlots.push_back({binding.action, slot, button->child(0)->getRef<Text>()});
        }
    }
    // The counter has moved past the last binding, so this button takes the row below it.
    addButton(engine, page, "KeysDefault", {Centre.x, rowY(row), 0}, SwitchSize, tr("Default keys"), [p] { p->DefaultKeys(); });
}
}  // namespace

OptionsPanel& AddOptionsScreen(Engine& engine, GameObject& canvas, std::function<void()> resetProgress) {
    GameObject& screen = engine.createObject("OptionsScreen", &canvas);
    // Presses that miss the screen's own buttons land on the shade, never behind it.
    W::AddPicture(engine, &screen, "OptionsShade", Centre, ArtBook::picture(ArtNames::White),
                  Screen::Size, Shade)
        .addComponent<Button>()
        .size = Screen::Size;
    W::AddPanel(engine, screen, "OptionsPanelFace", Centre, PanelSize, Color::White());
    // Added before the pages are filled: their callbacks store this component's address, and
    // addKeys appends to its keySlots.
    OptionsPanel& panel = screen.addComponent<OptionsPanel>();
    GameObject& switches = engine.createObject("OptionsSwitches", &screen);
    GameObject& keys = engine.createObject("OptionsKeysPage", &screen);
    addTitle(engine, switches, tr("OPTIONS"));
    addTitle(engine, keys, tr("KEYS"));
    int rows = addSwitches(engine, switches, panel);
    addKeys(engine, keys, panel);
    OptionsPanel* p = &panel;
    // Without an action there is neither a reset page nor a button leading to one, and the panel's
    // resetPage stays unset.
    if (resetProgress) {
        GameObject& reset = engine.createObject("OptionsResetPage", &screen);
        addTitle(engine, reset, tr("RESET"));
        addResetQuestion(engine, reset, panel, std::move(resetProgress));
        addButton(engine, switches, "OptionsReset", {Centre.x, rowY(rows), 0}, SwitchSize, tr("Reset progress"),
                  [p] { p->ShowReset(); });
        panel.resetPage = reset.ref();
        reset.setActive(false);
    }
    addButton(engine, switches, "OptionsClose", {Centre.x, CloseY, 0}, {220.0f, 54.0f}, tr("Close"), [p] { p->Close(); });
    addButton(engine, keys, "OptionsKeysBack", {Centre.x, CloseY, 0}, {220.0f, 54.0f}, tr("Back"), [p] { p->ShowSwitches(); });
    panel.switchesPage = switches.ref();
    panel.keysPage = keys.ref();
    // The switches page is the one left active, so it is what shows when the screen itself is
    // first activated.
    keys.setActive(false);
    screen.setActive(false);
    return panel;
}
