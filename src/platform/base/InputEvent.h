#pragma once
#include "platform/base/Key.h"
#include "platform/base/Vec3.h"

// One input event as fed to the engine: what scripted input replays and a recording keeps.
// KeyDown and KeyUp hold a key (or gamepad button) over several frames; a Tap is a press
// held for one frame, which only scripted input uses. Axis sets a stick's position.
struct InputEvent {
    // FocusLost: the window lost the focus or was minimised.
    enum class Type { Down, Move, Up, Tap, KeyDown, KeyUp, Axis, FocusLost };
    Type type = Type::Down;
    Vec3 position;          // pointer events, screen pixels, origin bottom-left
    Key key = Key::Escape;  // key events
    PadAxis axis = PadAxis::LeftX;
    float value = 0.0f;     // axis events, -1 to 1
};
