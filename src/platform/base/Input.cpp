/*
 * Turns the events fed during a frame into the state the game reads. beginFrame comes before a
 * frame's events: it clears what lasts one frame and leaves held keys, sticks and the pointer as
 * they were. Moves and releases without a press, and repeated key or stick states, stop at a guard
 * before reaching the event tap.
 */
#include "platform/base/Input.h"

#include <algorithm>

void Input::beginFrame() {
    wentDown_ = released_ = focusLost_ = false;
    keyDown_.fill(false);
    // A touch that ended stayed listed through the frame of its release, so readers could see it.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    lastFramePosition_ = position_;
}

void Input::pointerDown(Vec3 position) {
    if (tap_) tap_(InputEvent{InputEvent::Type::Down, position});
    wentDown_ = held_ = true;
    position_ = hover_ = position;
    touches_.clear();
    touches_.push_back(Touch{0, position, {}, TouchPhase::Began});
}

void Input::pointerMove(Vec3 position) {
    hover_ = position;
    if (!held_) return;
    if (tap_) tap_(InputEvent{InputEvent::Type::Move, position});
    if (!touches_.empty()) {
        Touch& t = touches_.front();
        // Several moves in one frame add up: x going 100, 110, 125 gives a delta of 25.
        t.deltaPosition = t.deltaPosition + (position - t.position);
        t.position = position;
        // A touch that began this frame keeps Began, or its start would go unseen.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
    position_ = position;
}

void Input::pointerUp(Vec3 position) {
    hover_ = position;
    // Also drops the release of a press that swallowPointer has hidden.
    if (!held_) return;
    if (tap_) tap_(InputEvent{InputEvent::Type::Up, position});
    held_ = false;
    released_ = true;
    position_ = position;
    if (!touches_.empty()) {
        Touch& t = touches_.front();
        t.deltaPosition = t.deltaPosition + (position - t.position);
        t.position = position;
        t.phase = TouchPhase::Ended;
    }
}

void Input::keyDown(Key k) {
    if (keyHeld_[index(k)]) return;
    if (tap_) tap_(InputEvent{InputEvent::Type::KeyDown, {}, k});
    keyDown_[index(k)] = true;
    keyHeld_[index(k)] = true;
}

void Input::keyUp(Key k) {
    if (!keyHeld_[index(k)]) return;
    if (tap_) tap_(InputEvent{InputEvent::Type::KeyUp, {}, k});
    // keyDown_ stays set, so a key pressed and released within one frame still reads as pressed.
    keyHeld_[index(k)] = false;
}

void Input::setAxis(PadAxis a, float value) {
    float& current = axes_[static_cast<int>(a)];
    if (current == value) return;
    if (tap_) tap_(InputEvent{InputEvent::Type::Axis, {}, Key::Escape, a, value});
    current = value;
}

void Input::loseFocus() {
    if (tap_) tap_(InputEvent{InputEvent::Type::FocusLost, {}});
    focusLost_ = true;
}

void Input::feed(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::Down: pointerDown(event.position); break;
        case InputEvent::Type::Move: pointerMove(event.position); break;
        case InputEvent::Type::Up: pointerUp(event.position); break;
        // A Tap falls through, so the event tap sees it as KeyDown.
        case InputEvent::Type::Tap:
        case InputEvent::Type::KeyDown: keyDown(event.key); break;
        case InputEvent::Type::KeyUp: keyUp(event.key); break;
        case InputEvent::Type::Axis: setAxis(event.axis, event.value); break;
        case InputEvent::Type::FocusLost: loseFocus(); break;
    }
}
