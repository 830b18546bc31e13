#include "platform/sdl/DeviceVibration.h"

#include <emscripten.h>

namespace {
// navigator.vibrate answers false where the browser or device will not vibrate (a
// desktop, iOS Safari, a page not yet touched).
EM_JS(int, vibrateInPage, (int milliseconds), {
    return typeof navigator.vibrate === "function" && navigator.vibrate(milliseconds) ? 1 : 0;
});
}  // namespace

bool VibrateDevice(int milliseconds) { return vibrateInPage(milliseconds) != 0; }
