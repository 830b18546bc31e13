#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/base/StopSignals.h"

int main(int argc, char** argv) {
    // Before anything else, so that no signal finds the process without its handlers.
    CatchStopSignals();
    FailWritesPastTheFileSizeLimit();
    return RunGame(std::vector<std::string>(argv + 1, argv + argc));
}
