#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"

class Counter;

// Turns the primary pointer into two lists of callbacks, once per fixed step: touch
// callbacks at a release, drag callbacks at every other step. After a release the pointer
// is ignored for a tenth of a second, so the release that fires a shot cannot also turn
// the gun. The level's back key is the buttons' (ButtonUI), since it must work while paused.
class InputController : public Behaviour {
public:
    using TouchEvent = std::function<void(Vec3 touchPosition)>;
    using DragEvent = std::function<void(Vec3 touchPosition)>;
    // Callbacks cannot be compared, so a registration hands back the id that removes it.
    using Registration = int;

    static constexpr float CooldownSeconds = 0.1f;

    // The cooldown timer on this object; found at start-up. It must not be the gun's.
    Ref<Counter> counter;

    Registration RegisterEventTouch(TouchEvent teventFunc);
    Registration RegisterEventDrag(DragEvent deventFunc);
    void UnRegisterEventTouch(Registration registration);
    void UnRegisterEventDrag(Registration registration);
    void OnTouch(Vec3 position);
    void OnDrag(Vec3 position);

    void onStart() override;
    void onFixedStep() override;

private:
    template <class Callback>
    struct Entry {
        Registration id;
        Callback call;
    };
    template <class Callback>
    static void callAll(const std::vector<Entry<Callback>>& list, Vec3 position);
    void onReceiveController();

    std::vector<Entry<TouchEvent>> touchEvent;
    std::vector<Entry<DragEvent>> dragEvent;
    Registration nextRegistration_ = 1;
};
