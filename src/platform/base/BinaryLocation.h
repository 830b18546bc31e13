#pragma once
#include <filesystem>

// The folder of the running program, where the files that travel with it are found:
// the binary's own folder on the desktop (so the working directory does not matter),
// the root of the page's packed files in the browser. Throws std::runtime_error when the
// system cannot tell.
std::filesystem::path RunningBinaryDir();
