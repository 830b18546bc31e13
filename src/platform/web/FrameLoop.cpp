#include "platform/FrameLoop.h"

#include <emscripten.h>

namespace {
void step(void* data) {
    auto& frame = *static_cast<std::function<bool()>*>(data);
    if (!frame()) emscripten_cancel_main_loop();
}
}  // namespace

void RunFrameLoop(std::function<bool()> frame) {
    // Owned by the page from here on: the loop may call it until the page closes.
    auto* held = new std::function<bool()>(std::move(frame));
    // Frame rate 0: one frame per animation frame of the browser. The last argument
    // leaves this call by a JavaScript throw, so the caller's stack is never unwound.
    emscripten_set_main_loop_arg(step, held, 0, 1);
}
