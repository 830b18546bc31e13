/*
 * SDL does both waits; the null event pointer leaves the event queued.
 */
#include "platform/sdl/FrameWait.h"

#include <SDL2/SDL.h>

void WaitOutFrame(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }

void SleepUntilEvent(std::uint32_t milliseconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)); }
