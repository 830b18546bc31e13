#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"

class Button;

// Menus by keyboard and gamepad: the arrows (or the d-pad) move a visible focus to the
// nearest pressable button in their direction, Tab to the next one, and Enter, Space or
// the gamepad's A press the focused button. The first such key only shows the focus, on
// the top-left button; the pointer hides it again. A button as large as the screen (the
// shade behind a panel) hides every button drawn before it, so a shown panel keeps the
// focus to its own buttons.
class MenuFocus : public Behaviour {
public:
    // The ring drawn round the focused button (an Image in screen pixels).
    Ref<GameObject> marker;
    // Where left and right belong to the screen itself (the backgrounds of the main menu),
    // only up and down move the focus.
    bool sideArrows = true;
    // In a level the arrows aim the gun: there the focus only works while a panel's shade
    // is up.
    bool onlyOnPanels = false;
    // Called when the focus moves to a button, to bring it on screen (a sliding row).
    std::function<void(GameObject& focused)> reveal;
    // How far the ring stands outside its button, in pixels on each side.
    static constexpr float MarkerMargin = 8.0f;

    GameObject* focused() const { return focused_.get(); }

    void onFrame() override;

private:
    struct Candidate {
        GameObject* object;
        Button* button;
    };
    std::vector<Candidate> candidates(bool& behindPanel) const;
    void move(const std::vector<Candidate>& all, Vec3 direction);
    void showMarker();

    Ref<GameObject> focused_;
};
