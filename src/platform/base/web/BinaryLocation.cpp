#include "platform/base/BinaryLocation.h"

// The build packs the files that travel with the game at the root of the page's file
// system, so "/data/levels.csv" is found as beside a desktop binary.
std::filesystem::path RunningBinaryDir() { return "/"; }
