#pragma once
#include <cstdint>

// Waits out what is left of a frame after it was presented, so an idle game whose
// presents are not held to the display's refresh does not spin a core.
void WaitOutFrame(std::uint32_t milliseconds);
