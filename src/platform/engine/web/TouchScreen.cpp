#include "platform/engine/TouchScreen.h"

#include <emscripten.h>

namespace {
// A coarse pointer and no fine one anywhere: no mouse or trackpad beside the finger.
EM_JS(int, onlyTouch, (), {
    return window.matchMedia && matchMedia("(pointer: coarse)").matches && !matchMedia("(any-pointer: fine)").matches
        ? 1 : 0;
});
}  // namespace

bool TouchIsTheOnlyPointer() { return onlyTouch() != 0; }
