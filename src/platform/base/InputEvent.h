#pragma once
#include "platform/base/Key.h"
#include "platform/base/Vec3.h"

// One input event as fed to the engine: what scripted input replays and a recording keeps.
struct InputEvent {
    enum class Type { Down, Move, Up, Key };
    Type type = Type::Down;
    Vec3 position;       // pointer events, screen pixels, origin bottom-left
    Key key = Key::Escape;  // key events
};
