#include "platform/base/ProcessClock.h"

#include <emscripten.h>

// The page's own clock counts from the start of its loading, which is the game's start
// as a player sees it.
double SecondsSinceProcessStart() { return emscripten_get_now() / 1000.0; }
