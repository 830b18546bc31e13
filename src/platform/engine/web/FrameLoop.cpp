#include "platform/engine/FrameLoop.h"

#include <emscripten.h>

#include <exception>
#include <iostream>

namespace {
EM_JS(void, showEnd, (), {
    if (Module.hexpopEnded) Module.hexpopEnded();
});

EM_JS(void, showStop, (const char* why), {
    if (Module.hexpopStopped) Module.hexpopStopped(UTF8ToString(why));
});

// What the desktop's main does with an error that ends the game: one line on stderr. The
// page shows it in place of the game.
void stop(const char* why) {
    std::cerr << "hexpop: " << why << std::endl;
    emscripten_cancel_main_loop();
    showStop(why);
}

void step(void* data) {
    static bool first = true;
    auto& frame = *static_cast<std::function<bool()>*>(data);
    try {
        if (!frame()) {
            emscripten_cancel_main_loop();
            showEnd();
            return;
        }
    } catch (const std::exception& e) {
        stop(e.what());
        return;
    }
    if (first) {
        first = false;
        // The page takes its loading screen away and notes the time.
        EM_ASM({
            if (Module.hexpopFirstFrame) Module.hexpopFirstFrame();
        });
    }
}
}  // namespace

void RunFrameLoop(std::function<bool()> frame) {
    // Owned by the page from here on: the loop may call it until the page closes.
    auto* held = new std::function<bool()>(std::move(frame));
    EM_ASM({ Module.hexpopLooping = true; });
    // Frame rate 0: one frame per animation frame of the browser. The last argument
    // leaves this call by a JavaScript throw, so the caller's stack is never unwound.
    emscripten_set_main_loop_arg(step, held, 0, 1);
}
