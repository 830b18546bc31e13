#pragma once
#include <functional>

#include "platform/base/Input.h"

// The feeding side of an Input: what the platform's events, scripted input and the
// built-in player press, move and let go of, and what an advert over the game hides from
// it. The game reads its Input and never holds one of these: the engine hands its feed
// to the display's event pump and to whoever drives the engine (EngineDriver::input).
// A feed is a handle; the Input it feeds must outlive it.
class InputFeed {
public:
    explicit InputFeed(Input& input) : input_(&input) {}

    // Starts the Input's next frame: presses and releases of the last one are over.
    void beginFrame() { input_->beginFrame(); }
    void pointerDown(Vec3 position) { input_->pointerDown(position); }
    void pointerMove(Vec3 position) { input_->pointerMove(position); }
    void pointerUp(Vec3 position) { input_->pointerUp(position); }
    void keyDown(Key k) { input_->keyDown(k); }
    void keyUp(Key k) { input_->keyUp(k); }
    void setAxis(PadAxis a, float value) { input_->setAxis(a, value); }
    // Any of the above by its event (a Tap presses the key; its feeder lets go of it).
    void feed(const InputEvent& event) { input_->feed(event); }
    void loseFocus() { input_->loseFocus(); }

    // Hides this frame's pointer from the game (an advert over it has used it).
    void swallowPointer() { input_->swallowPointer(); }
    // Hides every key, button and stick from the game until pressed or moved anew (an
    // advert on screen keeps them).
    void swallowKeys() { input_->swallowKeys(); }
    // Sees every pointer press, move and release, key press and release and stick move as
    // it is fed (recording).
    void setEventTap(std::function<void(const InputEvent&)> tap) { input_->setEventTap(std::move(tap)); }

    // What has been fed so far this frame.
    const Input& input() const { return *input_; }

private:
    Input* input_;
};
