#pragma once
#include <functional>

// Drives the game's frames: calls `frame` again and again until it returns false.
// On the desktop this returns after the last frame. In the browser the page's animation
// frames call it and it never returns: the caller's stack frame (and everything on it)
// stays alive for the page's lifetime, and nothing after the call runs.
void RunFrameLoop(std::function<bool()> frame);
