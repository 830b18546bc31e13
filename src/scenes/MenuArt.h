#pragma once
#include "platform/engine/Picture.h"

// Layer `layer` (0 sky .. 4 ground) of background set `set`; a set outside the four
// painted ones wraps around, so a level table value out of range still shows a set.
Picture BackgroundArt(int set, int layer);
