#include "platform/sdl/VideoDriverChoice.h"

// In the browser the page is the display: there is always one, and one driver.
namespace VideoDriverChoice {

void Choose() {}

bool FellBackToUnseen() { return false; }

std::string NoDisplayLine(const std::string& reason) { return "cannot open a window in the page (" + reason + ")"; }

}  // namespace VideoDriverChoice
