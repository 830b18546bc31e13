/*
 * Turns pointer, key and gamepad state into calls on registered callbacks and on the running
 * level's manager. The fixed step handles aiming and touches, the keys before the pointer; the
 * frame step handles single presses, for boosters and pause. The flag keysAim_ carries from step
 * to step whether the keys or the pointer steer the gun.
 */
#include "level/InputController.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "common/Counter.h"
#include "level/GameManager.h"
#include "level/ButtonUI.h"
#include "common/ModalPanel.h"

namespace {
// An unset screen counts as not shown, so a scene lacking one can still be in play.
bool shown(const Ref<GameObject>& screen) { return screen && screen->activeInHierarchy(); }

// Neither won, lost nor paused: the keys of play count.
bool inPlay(const GameManager& manager) {
    return !manager.WinSoundPlayed() && !shown(manager.gameOverUI) && !shown(manager.gameWinUI) &&
           !shown(manager.PauseScreen);
}

template <class List>
void removeLast(List& list, InputController::Registration registration) {
    auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& e) { return e.id == registration; });
    // The base of a reverse iterator points one past its element, so it is advanced first to erase
    // the entry that was found. An unknown id removes nothing.
    if (found != list.rend()) list.erase(std::next(found).base());
}
}  // namespace

// Ids start at 1 and come from one counter for all three lists, so an id passed to the wrong list
// matches nothing there.
InputController::Registration InputController::RegisterEventTouch(TouchEvent teventFunc) {
    touchEvent.push_back({nextRegistration_, std::move(teventFunc)});
    return nextRegistration_++;
}

InputController::Registration InputController::RegisterEventDrag(DragEvent deventFunc) {
    dragEvent.push_back({nextRegistration_, std::move(deventFunc)});
    return nextRegistration_++;
}

InputController::Registration InputController::RegisterEventTurn(TurnEvent turnFunc) {
    turnEvent.push_back({nextRegistration_, std::move(turnFunc)});
    return nextRegistration_++;
}

void InputController::UnRegisterEventTouch(Registration registration) { removeLast(touchEvent, registration); }

void InputController::UnRegisterEventDrag(Registration registration) { removeLast(dragEvent, registration); }

template <class Callback, class Argument>
void InputController::callAll(const std::vector<Entry<Callback>>& list, Argument position) {
    // A callback may register another; the copy keeps this round to the ones present now.
    std::vector<Entry<Callback>> round = list;
    // A callback removed during the round is still called in it, as the copy holds it. Empty
    // functions are skipped, since calling one throws.
    for (const auto& entry : round)
        if (entry.call) entry.call(position);
}

void InputController::OnTouch(Vec3 position) { callAll(touchEvent, position); }

void InputController::OnDrag(Vec3 position) { callAll(dragEvent, position); }

void InputController::onStart() {
    counter = gameObject().getRef<Counter>();
    ReloadBindings();
}

void InputController::ReloadBindings() { bindings_ = KeyBindings::Load(engine().settings()); }

void InputController::onFixedStep() {
    // Goes first, so a key turn already keeps the pointer from aiming in this same step.
    turnByKeys();
    onReceiveController();
}

bool InputController::turning() const { return bindings_.turn(engine().input()) != 0.0f; }

bool InputController::fireWentDown() const { return bindings_.wentDown(engine().input(), KeyBindings::Action::Fire); }

void InputController::turnByKeys() {
    const Input& input = engine().input();
    // A press on a button leaves the keys in charge. This stands before the turn is read, so a
    // turn key still held takes the aim back at once.
    if (input.pointerWentDown() && !engine().pointerPressOnButton()) keysAim_ = false;
    float turn = bindings_.turn(input);
    if (turn == 0.0f) return;
    keysAim_ = true;
    bool fine = bindings_.held(input, KeyBindings::Action::Fine);
    // Scaled by the step length: with a step of 0.02 s, a full turn moves the gun 1.8 degrees, or
    // 0.45 with the fine key.
    float degrees = turn * (fine ? FineTurnDegreesPerSecond : TurnDegreesPerSecond) * engine().time().fixedDeltaTime();
    callAll(turnEvent, degrees);
}

void InputController::onFrame() {
    const Input& input = engine().input();
    GameManager* manager = GameManager::instance.get();
    if (!manager) return;
    using Action = KeyBindings::Action;
    // Read once, before the boosters are used, so the keys of this frame are all judged by the
    // same state.
    bool playing = inPlay(*manager);
    for (const BoosterKind& booster : BoosterKinds)
        if (playing && bindings_.wentDown(input, KeyBindings::ActionOf(booster))) manager->UseBooster(booster.kind);
    // Over an open options screen the pause key waits: the screen closes first.
    if (!bindings_.wentDown(input, Action::Pause) || ModalPanel::AnyOpen(engine())) return;
    ButtonUI* buttons = engine().findObjectOfType<ButtonUI>();
    if (!buttons) return;
    // Tested first because an open pause screen also makes `playing` false. After a win or a loss
    // with no pause screen up, the key does nothing.
    if (shown(manager->PauseScreen))
        buttons->ResumeButton();
    else if (playing)
        buttons->PauseButton();
}

void InputController::onReceiveController() {
    // A press that began on a button, and the place it left the pointer at, are the
    // button's until the next press: the gun stays as it was.
    if (engine().pointerPressOnButton()) return;
    Counter* cooldown = counter.get();
    // Without a counter there is no cooldown, and the pointer is read at every step.
    if (cooldown && cooldown->CurrentState() != CounterState::STOP) return;
    const Input& input = engine().input();
    Vec3 position = input.pointerPosition();
    if (input.pointerReleased()) {
        // Started before the touch callbacks run. With a fixed step of 0.02 s it skips the pointer
        // for about five steps.
        if (cooldown) cooldown->StartTimerUpdateSeconds(CooldownSeconds, nullptr, nullptr);
        OnTouch(position);
        return;
    }
    // Keys aiming the gun leave it where they turned it.
    if (!keysAim_) OnDrag(position);
}
