#pragma once
#include "platform/base/Key.h"
#include "platform/base/Vec3.h"

// One input event as fed to the engine: what scripted input replays and a recording keeps.
struct InputEvent {
    // FocusLost: the window lost the focus or was minimised.
    enum class Type { Down, Move, Up, Key, FocusLost };
    Type type = Type::Down;
    Vec3 position;       // pointer events, screen pixels, origin bottom-left
    Key key = Key::Escape;  // key events
};
