/*
 * Polls the pointer on each fixed step and passes its position to the registered callbacks, with a
 * timer deciding whether the step counts at all. Callbacks are kept in order of registration and
 * run in that order.
 */
#include "play/InputController.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "play/Counter.h"

namespace {
template <class List>
void removeLast(List& list, InputController::Registration registration) {
    auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& e) { return e.id == registration; });
    // A reverse iterator's base is one element further on, so the next one's base is the element
    // found. An unknown id changes nothing.
    if (found != list.rend()) list.erase(std::next(found).base());
}
}  // namespace

InputController::Registration InputController::RegisterEventTouch(TouchEvent teventFunc) {
    // Both lists draw ids from one counter, so an id from one never matches in the other.
    touchEvent.push_back({nextRegistration_, std::move(teventFunc)});
    return nextRegistration_++;
}

InputController::Registration InputController::RegisterEventDrag(DragEvent deventFunc) {
    dragEvent.push_back({nextRegistration_, std::move(deventFunc)});
    return nextRegistration_++;
}

void InputController::UnRegisterEventTouch(Registration registration) { removeLast(touchEvent, registration); }

void InputController::UnRegisterEventDrag(Registration registration) { removeLast(dragEvent, registration); }

template <class Callback>
void InputController::callAll(const std::vector<Entry<Callback>>& list, Vec3 position) {
    // A callback may register another; the copy keeps this round to the ones present now.
    std::vector<Entry<Callback>> round = list;
    for (const auto& entry : round)
        if (entry.call) entry.call(position);
}

void InputController::OnTouch(Vec3 position) { callAll(touchEvent, position); }

void InputController::OnDrag(Vec3 position) { callAll(dragEvent, position); }

void InputController::onStart() { counter = gameObject().getRef<Counter>(); }

void InputController::onFixedStep() { onReceiveController(); }

void InputController::onReceiveController() {
    Counter* cooldown = counter.get();
    // A release during the cooldown is dropped, not kept for later. Without a timer no step is
    // skipped.
    if (cooldown && cooldown->CurrentState() != CounterState::STOP) return;
    const Input& input = engine().input();
    Vec3 position = input.pointerPosition();
    if (input.pointerReleased()) {
        if (cooldown) cooldown->StartTimerUpdateSeconds(CooldownSeconds, nullptr, nullptr);
        OnTouch(position);
        return;
    }
    OnDrag(position);
}
