/*
 * The desktop answer is a constant; nothing is detected at run time.
 */
#include "platform/engine/TouchScreen.h"

bool TouchIsTheOnlyPointer() { return false; }
