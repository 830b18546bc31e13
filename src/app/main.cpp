/*
 * Hands the arguments, without the program name, to RunGame and returns its exit code.
 */
#include <string>
#include <vector>

#include "app/Game.h"

int main(int argc, char** argv) { return RunGame(std::vector<std::string>(argv + 1, argv + argc)); }
