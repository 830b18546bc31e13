/*
 * Switches the options screen between its pages and rebinds keys. Capture marks a slot as waiting,
 * onFrame polls the keyboard from the next frame on, stores the first bindable key pressed, and
 * keysChanged passes the bindings on and redraws the labels. The labels are read back from the
 * settings store, so a change must be stored before refreshKeys runs. Leaving a page or closing
 * the screen drops a pending capture.
 */
#include "menus/OptionsPanel.h"

#include <cctype>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "level/InputController.h"

namespace {
// The keys whose caps carry a word; a letter or a digit is shown as it is printed.
struct KeyCap {
    Key key;
    const char* cap;
};
// N_ only marks the words for translation; labelOf looks them up with tr when a label is drawn.
constexpr KeyCap WordCaps[] = {
    {Key::Left, N_("LEFT")},   {Key::Right, N_("RIGHT")},         {Key::Up, N_("UP")},
    {Key::Down, N_("DOWN")},   {Key::Space, N_("SPACE")},         {Key::Enter, N_("ENTER")},
    {Key::Tab, N_("TAB")},     {Key::Backspace, N_("BACKSPACE")}, {Key::LeftShift, N_("SHIFT")},
    {Key::RightShift, N_("RIGHT SHIFT")},
};

Message labelOf(std::optional<Key> key) {
    if (!key) return "-";
    for (const KeyCap& c : WordCaps)
        if (c.key == *key) return tr(c.cap);
    std::string name(KeyName(*key));
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Keys the player may bind: the keyboard's, but not the back key nor the fullscreen key.
bool bindable(Key k) { return !IsPadButton(k) && k != Key::Escape && k != Key::F11 && k != Key::MouseRight; }
}  // namespace

void OptionsPanel::Open() {
    gameObject().setActive(true);
    ShowSwitches();
}

void OptionsPanel::Close() {
    capturing_.reset();
    gameObject().setActive(false);
    if (onClosed) onClosed();
}

bool OptionsPanel::IsOpen() const { return gameObject().activeInHierarchy(); }

// An empty page reference is skipped, so a screen without a reset page can use the same loop.
void OptionsPanel::showPage(const Ref<GameObject>& shown) {
    capturing_.reset();
    for (const Ref<GameObject>* page : {&switchesPage, &keysPage, &resetPage})
        if (GameObject* p = page->get()) p->setActive(*page == shown);
}

void OptionsPanel::ShowKeys() {
    showPage(keysPage);
    refreshKeys();
}

void OptionsPanel::ShowReset() { showPage(resetPage); }

void OptionsPanel::ShowSwitches() { showPage(switchesPage); }

void OptionsPanel::Capture(std::size_t index) {
    if (index >= keySlots.size()) return;
    capturing_ = index;
    // The press that chose the slot (Enter, a click) is not the key it waits for.
    captureFrame_ = engine().time().frameCount();
    refreshKeys();
}

// Undoes one step per call: a pending capture first, then a page other than the switches, and only
// then the screen itself.
void OptionsPanel::BackStep() {
    if (capturing_) {
        capturing_.reset();
        refreshKeys();
    } else if (switchesPage && !switchesPage->activeSelf()) {
        ShowSwitches();
    } else {
        Close();
    }
}

bool OptionsPanel::TakingKeys(Engine& engine) {
    for (OptionsPanel* panel : engine.findObjectsOfType<OptionsPanel>())
        if (panel->capturing_ || panel->keyTakenFrame_ == engine.time().frameCount()) return true;
    return false;
}

void OptionsPanel::onFrame() {
    if (!capturing_ || engine().time().frameCount() == captureFrame_) return;
    const Input& input = engine().input();
    // Keys are tried in the order of their codes, so of two pressed in the same frame the lower
    // code is bound and the other ignored.
    for (int k = 0; k < KeyCount; ++k) {
        Key key = static_cast<Key>(k);
        if (!bindable(key) || !input.keyWentDown(key)) continue;
        const KeySlot& slot = keySlots[*capturing_];
        KeyBindings::Store(engine().settings(), slot.action, slot.slot, key);
        capturing_.reset();
        // With capturing_ already empty, this frame number is what keeps TakingKeys true until the
        // frame ends, whichever behaviour runs later in it.
        keyTakenFrame_ = engine().time().frameCount();
        keysChanged();
        return;
    }
}

void OptionsPanel::DefaultKeys() {
    capturing_.reset();
    KeyBindings::StoreDefaults(engine().settings());
    keysChanged();
}

void OptionsPanel::keysChanged() {
    // A level behind the screen plays with the new keys at once.
    if (InputController* controller = engine().findObjectOfType<InputController>()) controller->ReloadBindings();
    refreshKeys();
}

void OptionsPanel::refreshKeys() {
    KeyBindings bindings = KeyBindings::Load(engine().settings());
    for (std::size_t i = 0; i < keySlots.size(); ++i)
        if (Text* t = keySlots[i].label.get())
            t->text = capturing_ == i ? tr("press a key") : labelOf(bindings.key(keySlots[i].action, keySlots[i].slot));
}
