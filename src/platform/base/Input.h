#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/base/InputEvent.h"
#include "platform/base/Key.h"
#include "platform/base/Vec3.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec3 position;        // screen pixels, origin bottom-left, y up
    Vec3 deltaPosition;   // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Input as seen by one frame: the primary pointer (left mouse button or first finger),
// the touches (a mouse drag counts as one) and the keys. The platform (or scripted
// input) feeds events between frames through an InputFeed, which starts each frame
// before feeding it; what reads input has no way to feed it.
// Positions are screen pixels of the 450 x 800 screen, origin bottom-left, y up, z 0;
// the last position stays when no pointer is down.
class Input {
public:
    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return held_; }
    bool pointerReleased() const { return released_; }
    Vec3 pointerPosition() const { return position_; }
    // Where a mouse is, pressed or not (what the right button acts on); a finger's last place.
    Vec3 hoverPosition() const { return hover_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool keyWentDown(Key k) const { return keyDown_[index(k)]; }
    bool keyHeld(Key k) const { return keyHeld_[index(k)]; }
    // The back key: escape (a phone's back key) or the gamepad's B.
    bool backWentDown() const { return keyWentDown(Key::Escape) || keyWentDown(Key::PadB); }
    bool backHeld() const { return keyHeld(Key::Escape) || keyHeld(Key::PadB); }
    // A gamepad stick, -1 to 1; 0 with no gamepad.
    float axis(PadAxis a) const { return axes_[static_cast<int>(a)]; }
    // The window lost the focus or was minimised in this frame: the player has turned away.
    bool focusLost() const { return focusLost_; }

private:
    friend class InputFeed;

    // The feeding side, reached through an InputFeed.
    void swallowPointer() { wentDown_ = held_ = released_ = false; touches_.clear(); }
    void swallowKeys() {
        keyDown_.fill(false);
        keyHeld_.fill(false);
        axes_.fill(0.0f);
    }
    void setEventTap(std::function<void(const InputEvent&)> tap) { tap_ = std::move(tap); }
    void beginFrame();
    void pointerDown(Vec3 position);
    void pointerMove(Vec3 position);
    void pointerUp(Vec3 position);
    void keyDown(Key k);
    void keyUp(Key k);
    void setAxis(PadAxis a, float value);
    void feed(const InputEvent& event);
    void loseFocus();

    static constexpr int index(Key k) { return static_cast<int>(k); }

    bool wentDown_ = false;
    bool held_ = false;
    bool released_ = false;
    bool focusLost_ = false;
    Vec3 position_;
    Vec3 hover_;
    Vec3 lastFramePosition_;
    std::vector<Touch> touches_;
    std::array<bool, KeyCount> keyDown_{};
    std::array<bool, KeyCount> keyHeld_{};
    std::array<float, PadAxisCount> axes_{};
    std::function<void(const InputEvent&)> tap_;
};
