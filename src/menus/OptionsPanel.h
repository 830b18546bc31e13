#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Ref.h"
#include "common/KeyBindings.h"
#include "common/ModalPanel.h"

class Text;

// The options screen over the start menu or a level's pause screen: a page of switches
// (sound, music, vibration, colour symbols, fullscreen: each kept in the settings store
// and applied at once) and a page of the level keys, where pressing one of an action's
// two key buttons waits for the next key and binds it; on the level select also a page
// that asks before the progression is reset. It sits on the screen's root, which is
// shown only while the screen is open.
class OptionsPanel : public ModalPanel {
public:
    struct KeySlot {
        KeyBindings::Action action;
        int slot;
        Ref<Text> label;
    };

    Ref<GameObject> switchesPage;
    Ref<GameObject> keysPage;
    // Empty where the screen offers no reset.
    Ref<GameObject> resetPage;
    std::vector<KeySlot> keySlots;
    // Runs once the screen has closed (the pause screen takes the back key again).
    std::function<void()> onClosed;

    void Open();
    void Close();
    void ShowKeys();
    void ShowReset();
    // Back from another page (or out of waiting for a key) to the switches.
    void ShowSwitches();
    // The next key pressed becomes keySlots[index]'s key; Escape leaves it as it was.
    void Capture(std::size_t index);
    // Every action gets its default keys back, in a level behind the screen at once.
    void DefaultKeys();
    bool IsOpen() const override;
    // Stops waiting for a key, goes back to the switches from another page, or closes the screen.
    void BackStep() override;

    // An options screen is waiting for a key, or took one in this frame: the key is its
    // alone (the menu focus leaves it).
    static bool TakingKeys(Engine& engine);

    void onFrame() override;

private:
    void showPage(const Ref<GameObject>& page);
    void refreshKeys();
    void keysChanged();

    std::optional<std::size_t> capturing_;
    long captureFrame_ = -1;
    long keyTakenFrame_ = -1;
};
