#pragma once
#include <string>
#include <vector>

// Runs hexpop with the given arguments (without the program name) and returns the exit
// code: 0 after a normal run, 2 for a bad argument, configuration or data directory.
int RunGame(const std::vector<std::string>& args);
