#include "platform/sdl/FrameWait.h"

// The browser's animation frames already pace the game, and a page cannot sleep: SDL_Delay
// would spin the page's only thread (on a 120 Hz screen, half of every frame).
void WaitOutFrame(std::uint32_t) {}

// The page's animation frames stop by themselves when nobody sees it.
void SleepUntilEvent(std::uint32_t) {}
