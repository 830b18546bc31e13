#pragma once
#include <string>

// Which SDL video driver a window opens on. Left to itself SDL tries every driver, some
// print their failures, and with no display it ends on its offscreen driver, where the
// game would run on unseen. So the driver follows the display the environment names
// (WAYLAND_DISPLAY, DISPLAY), and one that shows nothing is only taken when
// SDL_VIDEODRIVER asks for it by name.
namespace VideoDriverChoice {

// Before SDL's video starts. Throws std::runtime_error with NoDisplayLine when the
// environment names no display and no driver.
void Choose();
// After it started: whether SDL ended on a driver that shows nothing although
// SDL_VIDEODRIVER did not ask for it.
bool FellBackToUnseen();
// The one line a start without a window prints: the display that was missing (or why it
// failed) and the flag that plays without one.
std::string NoDisplayLine(const std::string& reason);

}  // namespace VideoDriverChoice
