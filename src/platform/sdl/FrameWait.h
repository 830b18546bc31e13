#pragma once
#include <cstdint>

// Waits out what is left of a frame after it was presented, so an idle game whose
// presents are not held to the display's refresh does not spin a core.
void WaitOutFrame(std::uint32_t milliseconds);
// Sleeps until the window has an event (left queued for the next frame) or the time is up,
// so a window whose picture stands still wakes for the player, not for the clock.
void SleepUntilEvent(std::uint32_t milliseconds);
