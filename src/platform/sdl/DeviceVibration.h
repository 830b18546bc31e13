#pragma once

// Shakes the device itself for `milliseconds` where it can (a phone's browser); false
// where there is nothing to shake, so a caller tries a game controller's rumble instead.
bool VibrateDevice(int milliseconds);
