#include "platform/sdl/DeviceVibration.h"

// A desktop has no motor of its own.
bool VibrateDevice(int) { return false; }
