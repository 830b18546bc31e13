#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"
#include "common/KeyBindings.h"

class Counter;

// Turns the primary pointer into two lists of callbacks, once per fixed step: touch
// callbacks at a release, drag callbacks at every other step. After a release the pointer
// is ignored for a tenth of a second, so the release that fires a shot cannot also turn
// the gun. A press that begins on a screen button is the button's: it calls nothing here.
// The level's back key is the buttons' (ButtonUI), since it must work while paused.
//
// Keys and the gamepad play too (see KeyBindings): at every fixed step the turn keys or
// the left stick turn the gun through the turn callbacks, 90 degrees a second (a quarter
// of that with the fine key), and while they aim the pointer's last place no longer turns
// it, until the pointer goes down again. Each frame the bomb and freeze keys use a
// booster and the pause key pauses or resumes; firing by key is the aiming line's.
class InputController : public Behaviour {
public:
    using TouchEvent = std::function<void(Vec3 touchPosition)>;
    using DragEvent = std::function<void(Vec3 touchPosition)>;
    // Degrees to turn the gun, clockwise (to the right) when positive.
    using TurnEvent = std::function<void(float degrees)>;
    // Callbacks cannot be compared, so a registration hands back the id that removes it.
    using Registration = int;

    static constexpr float CooldownSeconds = 0.1f;
    static constexpr float TurnDegreesPerSecond = 90.0f;
    static constexpr float FineTurnDegreesPerSecond = 22.5f;

    // The cooldown timer on this object; found at start-up. It must not be the gun's.
    Ref<Counter> counter;

    Registration RegisterEventTouch(TouchEvent teventFunc);
    Registration RegisterEventDrag(DragEvent deventFunc);
    Registration RegisterEventTurn(TurnEvent turnFunc);
    void UnRegisterEventTouch(Registration registration);
    void UnRegisterEventDrag(Registration registration);
    void OnTouch(Vec3 position);
    void OnDrag(Vec3 position);

    const KeyBindings& bindings() const { return bindings_; }
    // Reads the key bindings from the settings store again (after the player changed them).
    void ReloadBindings();
    // The turn keys or the stick are held this frame.
    bool turning() const;
    bool fireWentDown() const;

    void onStart() override;
    void onFixedStep() override;
    void onFrame() override;

private:
    template <class Callback>
    struct Entry {
        Registration id;
        Callback call;
    };
    template <class Callback, class Argument>
    static void callAll(const std::vector<Entry<Callback>>& list, Argument argument);
    void onReceiveController();
    void turnByKeys();

    std::vector<Entry<TouchEvent>> touchEvent;
    std::vector<Entry<DragEvent>> dragEvent;
    std::vector<Entry<TurnEvent>> turnEvent;
    KeyBindings bindings_;
    // True while keys or the stick aim the gun (since their last turn, until the pointer
    // goes down).
    bool keysAim_ = false;
    Registration nextRegistration_ = 1;
};
