#pragma once

// Whether the device's only pointer is a touch screen (a phone or tablet with no mouse);
// false on the desktop, where there is always a mouse and a keyboard.
bool TouchIsTheOnlyPointer();
