#pragma once
#include <string_view>

#include "platform/Picture.h"

// The pictures the menus and backdrops show, with their natural sizes.
Picture MenuArt(std::string_view name);
// Layer `layer` (0 sky .. 4 ground) of background set `set`; a set outside 0..3 wraps.
Picture BackgroundArt(int set, int layer);
