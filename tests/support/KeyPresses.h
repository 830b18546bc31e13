#pragma once
#include "platform/base/InputFeed.h"
#include "platform/base/Key.h"

// Keys pressed into a level fixture (anything with next(feed) and frame()): the press
// reaches the engine in the frame after it is fed.
template <class Level>
void press(Level& level, Key key) {
    level.next([key](InputFeed& in) { in.keyDown(key); });
}
template <class Level>
void release(Level& level, Key key) {
    level.next([key](InputFeed& in) { in.keyUp(key); });
}

// Holds `key` for `steps` frames (fixed steps of 0.02 s where the frames last that long).
template <class Level>
void holdFor(Level& level, Key key, int steps) {
    press(level, key);
    for (int i = 0; i < steps; ++i) level.frame();
    release(level, key);
    level.frame();
}
