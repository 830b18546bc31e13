/*
 * Runs frames back to back, adding no wait between them.
 */
#include "platform/engine/FrameLoop.h"

void RunFrameLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}
